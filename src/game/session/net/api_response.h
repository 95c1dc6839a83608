#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// The backend's reply to one request, or a failure put in its place.
struct APIResponse {
    /// What the player reads of an answer that came but could not be read.
    static constexpr std::string_view kUnreadable =
        "The server's answer could not be read. Please try again.";

    /// What a caller that shows every failure shows of one that the player chose.
    static constexpr std::string_view kGivenUp =
        "You stopped waiting for the server. If it takes your request later, it counts once.";

    /// What the player reads of a failure that gives no reason of its own.
    static constexpr std::string_view kFailed = "SOMETHING WENT WRONG\nPLEASE TRY AGAIN LATER.";

    /// With an `encryptedResponse`, its decryption replaces `responseData`; if it does not
    /// decrypt, the reply is unreadable.
    explicit APIResponse(bool error, std::string responseMessage = {},
                         std::string responseData = {}, std::string encryptedResponse = {},
                         std::string encryptPassword = {});

    /// Reads the reply envelope. A body that is not a JSON object, an object with none of the
    /// envelope's members, and an `encryptedResponse` that does not decrypt are unreadable.
    static APIResponse FromBody(std::string_view body, std::string encryptPassword);

    /// An error that says, in `kUnreadable`, that the answer could not be read.
    static APIResponse Unreadable(std::string encryptPassword = {});

    /// What a caller hears of a request that the player stopped waiting for (`kGivenUp`).
    static APIResponse GivenUp();

    /// `ResponseMessage` as the player should read it: no quotes, no escapes.
    std::string Message() const;

    /// What the player reads of a reply that the caller could not use: the server's reason for a
    /// refusal, `kUnreadable` for an answer that could not be read, the way a request failed,
    /// and `kFailed` where none of those has words. A reply without an error whose payload the
    /// caller could not use is an answer that could not be read. Never empty.
    std::string Reason() const;

    /// Takes the JSON text of an `encryptedResponse`. Empty if that holds no value; none if it
    /// does not decrypt.
    std::optional<std::string> DecyrptResponseData(std::string_view encryptedResponse) const;

    bool Error;

    /// The server answered; otherwise the request itself failed, and the message says how.
    bool FromServer = false;

    /// An answer came, but could not be read: the server may have done what it was asked.
    bool IsUnreadable = false;

    /// The player stopped waiting, so the failure needs no words. Whatever the server still does
    /// comes with the wallet, which is fetched when its answer lands.
    bool IsGivenUp = false;

    /// The payload's JSON text; empty if there is none.
    std::string ResponseData;

    std::string EncryptedResponse;

    /// The JSON text of the server's message, quotes included, or the plain text of a failure.
    std::string ResponseMessage;

    std::string EncryptPassword;
};

/// May be empty.
using ReplyCallback = std::function<void(const APIResponse&)>;

}  // namespace game

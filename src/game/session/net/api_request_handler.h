#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"

namespace game {

class CustomWWWForm;

/// What the player sees while a request runs, and when it fails.
struct RequestFlags {
    /// A time-out, a 404 or a 5xx shows the server-down popup instead of answering the caller.
    bool affectGameFlow = false;

    /// Losing the network while waiting shows the no-internet popup and drops the request.
    bool canShowNoInternetPopup = false;

    /// POST and PUT: a failure reaches the caller with its own code in the message.
    bool canGetForceCallback = false;

    /// The data loading panel covers the wait.
    bool showLoadingScreen = false;

    /// The request fetches the wallet. After any other answer that cannot be read, the game asks
    /// for the wallet again: the server may have paid or charged.
    bool fetchesWallet = false;

    /// Members that the payload must hold, as paths ("userdata.nonVrdWallet.coins"). A payload
    /// without one of them is an answer that cannot be read, not an empty record.
    std::span<const std::string_view> needs;
};

/// The one way to the REST backend. Each call gives a routine for ServerManager to start. It looks
/// for the answer once a second, sixty times at most, and always ends in a popup or a callback.
/// An answer that cannot be read (cut short, too large, not an answer's JSON, without the members
/// that `needs` names) reaches the caller as `APIResponse::Unreadable`.
class APIRequestHandler {
public:
    /// For all later requests.
    static void SetRequestHeader(const std::string& key, std::string value);
    static void ClearAuthHeader();

    /// The player stopped waiting: each request sent in that frame or after it is answered at once
    /// with `APIResponse::GivenUp`, and its own outcome reaches nobody. One that the server still
    /// answers brings the wallet after it, since the server may have paid or charged.
    static void GiveUpSince(int64_t frame);

    /// The form is not sent; it only gives the key of the reply. `serverDownCallback` hears of a
    /// connection error, a time-out, a 404 and a 5xx.
    static Routine Get(std::string uri, const CustomWWWForm& customFormData,
                       ReplyCallback responseCallback, RequestFlags flags,
                       ReplyCallback serverDownCallback = {});

    static Routine Post(std::string url, const CustomWWWForm& customFormData,
                        ReplyCallback responseCallback, RequestFlags flags);

    static Routine Put(std::string url, const CustomWWWForm& customFormData,
                       ReplyCallback responseCallback, RequestFlags flags);
};

}  // namespace game

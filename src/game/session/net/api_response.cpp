/*
 * Turns the body of a reply into an APIResponse and gives the words that the player reads of it.
 * FromBody checks that the body is an envelope, cuts its members out as JSON text and hands them
 * to the constructor, which decrypts the payload with the given password. Failures take the same
 * type, through Unreadable and GivenUp, so the flags tell the cases apart, not the message text.
 */
#include "game/session/net/api_response.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/session/net/api_encrypter.h"
#include "game/session/net/convert.h"

namespace game {

APIResponse::APIResponse(bool error, std::string responseMessage, std::string responseData,
                         std::string encryptedResponse, std::string encryptPassword)
    : Error(error),
      ResponseData(std::move(responseData)),
      EncryptedResponse(std::move(encryptedResponse)),
      ResponseMessage(std::move(responseMessage)),
      EncryptPassword(std::move(encryptPassword)) {
    // Without an encrypted payload the given `responseData` stands. Unreadable and GivenUp rely on
    // this to build their replies without a decryption.
    if (EncryptedResponse.empty()) return;
    // Needs EncryptPassword, which the initializers have set by now. An empty but present result,
    // as from a member that holds null, is a success without a payload; only a missing one makes
    // the reply unreadable.
    const std::optional<std::string> decrypted = DecyrptResponseData(EncryptedResponse);
    ResponseData = decrypted.value_or("");
    if (decrypted) return;
    log::Error("Error on Deserializing encrypted data: it does not decrypt");
    Error = IsUnreadable = true;
    ResponseMessage = kUnreadable;
}

namespace {

constexpr std::string_view kEnvelopeMembers[] = {"error", "message", "response",
                                                 "encryptedResponse"};

}  // namespace

APIResponse APIResponse::FromBody(std::string_view body, std::string encryptPassword) {
    const std::optional<json::Value> envelope = json::TryParse(body);
    if (!envelope || !envelope->IsObject()) {
        log::Error("Error on serializing message: the reply is not a JSON object");
        return Unreadable(std::move(encryptPassword));
    }
    if (std::ranges::none_of(kEnvelopeMembers,
                             [&](std::string_view name) { return envelope->Contains(name); })) {
        log::Error("Error on serializing message: the reply has no member of an answer");
        return Unreadable(std::move(encryptPassword));
    }
    const auto member = [&](std::string_view name) {
        // The text stays JSON: a string keeps its quotes until Message() takes them off, and a
        // null member gives the four letters null, not an empty text.
        return envelope->Contains(name) ? Convert::ToJson((*envelope)[name]) : "";
    };
    APIResponse reply(text::EqualsIgnoringCase((*envelope)["error"].ToText(), "true"),
                      member("message"), member("response"), member("encryptedResponse"),
                      std::move(encryptPassword));
    // Set after construction, since a payload that does not decrypt sets IsUnreadable there.
    reply.FromServer = !reply.IsUnreadable;
    return reply;
}

APIResponse APIResponse::Unreadable(std::string encryptPassword) {
    APIResponse reply(true, std::string(kUnreadable), "", "", std::move(encryptPassword));
    reply.IsUnreadable = true;
    return reply;
}

APIResponse APIResponse::GivenUp() {
    APIResponse reply(true, std::string(kGivenUp));
    reply.IsGivenUp = true;
    return reply;
}

std::string APIResponse::Message() const {
    // A server message is JSON and parses to its bare text; a failure in plain words, such as
    // `kFailed`, does not parse and is given as it stands.
    const std::optional<json::Value> message = json::TryParse(ResponseMessage);
    return message ? message->ToText() : ResponseMessage;
}

std::string APIResponse::Reason() const {
    if (!Error) return std::string(kUnreadable);
    std::string message = text::Trim(Message());
    return message.empty() ? std::string(kFailed) : message;
}

std::optional<std::string> APIResponse::DecyrptResponseData(
    std::string_view encryptedResponse) const {
    if (encryptedResponse == "null" || Convert::TrimQuotes(encryptedResponse).empty()) {
        log::Info("No encrypted value");
        return "";
    }
    const auto parts = APIEncrypter::GetQuotedIVAndData(encryptedResponse);
    if (!parts) return std::nullopt;
    return APIEncrypter::Decrypt(parts->cipherText, parts->iv, EncryptPassword);
}

}  // namespace game

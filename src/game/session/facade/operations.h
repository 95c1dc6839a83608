#pragma once

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/convert.h"

/// What the operations of ServerManager are made of. For its own source files.
namespace game::operations {

/// The game cannot go on without the answer: a failure shows the server-down popup.
inline constexpr RequestFlags kVital{.affectGameFlow = true, .canShowNoInternetPopup = true};

/// The same, but a lost network shows nothing.
inline constexpr RequestFlags kVitalQuiet{.affectGameFlow = true};

/// The caller deals with a failure.
inline constexpr RequestFlags kOrdinary{.canShowNoInternetPopup = true};

/// Logs `complaint` if the argument is empty.
inline bool Missing(std::string_view argument, std::string_view complaint) {
    if (argument.empty()) log::Error("{}", complaint);
    return argument.empty();
}

/// Logs the message if the reply is an error. A refusal is the server's answer, which the caller
/// shows or acts on, and a request that the player gave up on was the player's choice: each only
/// an info line. A request that failed is an error.
inline bool Failed(const APIResponse& reply) {
    if (reply.Error && reply.FromServer) log::Info("Refused: {}", reply.ResponseMessage);
    if (reply.IsGivenUp) log::Info("Given up: {}", reply.ResponseMessage);
    if (reply.Error && !reply.FromServer && !reply.IsGivenUp)
        log::Error("Error: {}", reply.ResponseMessage);
    return reply.Error;
}

/// A reply that gives the caller nothing and is not the server's refusal: an answer that could
/// not be read, or a request that failed. A list tells the player of it, where a refusal is the
/// server's answer that it shows as it always has.
inline bool Unusable(const APIResponse& reply) {
    return !(reply.Error && reply.FromServer);
}

template <class Callback, class... Values>
void Tell(const Callback& callback, const Values&... values) {
    if (callback) callback(values...);
}

/// For a reply that gave the caller no record: tells `failed`, if there is one, when the reply is
/// `Unusable`, so that a list can say why it shows nothing. True if it did.
inline bool TellUnusable(const APIResponse& reply, const ReplyCallback& failed) {
    if (!failed || !Unusable(reply)) return false;
    failed(reply);
    return true;
}

/// None for an empty text and, with a line in the log, for one that does not fit the record.
template <class Record>
std::optional<Record> ReadJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        return json::Read<std::optional<Record>>(text);
    } catch (const json::Error& error) {
        log::Error("Error: {}", error.what());
        return std::nullopt;
    }
}

/// The reply's payload; none if it is an error.
template <class Record>
std::optional<Record> Read(const APIResponse& reply) {
    if (Failed(reply)) return std::nullopt;
    return ReadJson<Record>(Convert::TrimQuotes(reply.ResponseData));
}

template <class Record>
ReplyCallback Parsed(RecordCallback<Record> callback) {
    return [callback](const APIResponse& reply) { Tell(callback, Read<Record>(reply)); };
}

inline ReplyCallback Succeeded(SuccessCallback callback) {
    return [callback](const APIResponse& reply) { Tell(callback, !Failed(reply)); };
}

}  // namespace game::operations

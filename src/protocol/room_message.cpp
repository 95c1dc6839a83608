/*
 * Turns room messages into JSON text and back. Encode and Decode handle the kind themselves and
 * leave the rest to WriteMembers and ReadMembers, which walk the same list of names in EachMember
 * and pass each member to the ToJson or FromJson overload for its type. Nested records come back
 * through the same pair, so a room with its players is written by recursion. What is empty or
 * absent is left out of the text, and reading leaves such a member as it was.
 */
#include "protocol/room_message.h"

#include <cmath>

#include "engine/core/enums.h"
#include "engine/core/json.h"

namespace protocol {
namespace {

namespace json = engine::json;

json::Value ToJson(const std::string& text) {
    return text;
}
json::Value ToJson(int number) {
    return number;
}
json::Value ToJson(bool flag) {
    return flag;
}
// Declared ahead because the templates below call them: lookup by argument type does not search an
// unnamed namespace, so a template finds only the overloads that stand above it.
json::Value ToJson(const RoomValue& value);
json::Value ToJson(const RoomProperties& properties);
json::Value ToJson(const RoomOptions& options);
json::Value ToJson(const RoomPlayer& player);
json::Value ToJson(const Room& room);

void FromJson(const json::Value& value, std::string& text) {
    text = value.AsString();
}
void FromJson(const json::Value& value, int& number) {
    number = value.AsInt();
}
void FromJson(const json::Value& value, bool& flag) {
    flag = value.AsBool();
}
void FromJson(const json::Value& value, RoomValue& held);
void FromJson(const json::Value& value, RoomProperties& properties);
void FromJson(const json::Value& value, RoomOptions& options);
void FromJson(const json::Value& value, RoomPlayer& player);
void FromJson(const json::Value& value, Room& room);

template <typename T>
json::Value ToJson(const std::vector<T>& list) {
    json::Array array;
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}

template <typename T>
json::Value ToJson(const std::optional<T>& holder) {
    // The null stands for "absent", and WriteMembers drops it.
    return holder ? ToJson(*holder) : json::Value();
}

template <typename T>
void FromJson(const json::Value& value, std::vector<T>& list) {
    // Items are appended, so the list must start out empty, as it does in the new message that
    // Decode fills.
    for (const json::Value& item : value.AsArray()) FromJson(item, list.emplace_back());
}

template <typename T>
void FromJson(const json::Value& value, std::optional<T>& holder) {
    // The holder gains a value before it is read into. ReadMembers makes this call only for a
    // member that is present, so an absent one stays without a value.
    FromJson(value, holder.emplace());
}

/// Names each record's members once, for both directions.
template <typename T, typename Visit>
void EachMember(T& record, Visit visit) {
    using Record = std::remove_const_t<T>;
    // A member must be visited here to travel at all. The name is its key in the text, so changing
    // it on one side alone makes the other side miss the member without an error.
    if constexpr (std::is_same_v<Record, RoomOptions>) {
        visit("maxPlayers", record.maxPlayers);
        visit("isVisible", record.isVisible);
        visit("isOpen", record.isOpen);
        visit("publishUserIds", record.publishUserIds);
        visit("playerTtlMs", record.playerTtlMs);
        visit("emptyRoomTtlMs", record.emptyRoomTtlMs);
        visit("lobbyProperties", record.lobbyProperties);
    } else if constexpr (std::is_same_v<Record, RoomPlayer>) {
        visit("number", record.number);
        visit("userId", record.userId);
        visit("nickName", record.nickName);
        visit("isInactive", record.isInactive);
    } else if constexpr (std::is_same_v<Record, Room>) {
        visit("name", record.name);
        visit("maxPlayers", record.maxPlayers);
        visit("isVisible", record.isVisible);
        visit("isOpen", record.isOpen);
        visit("masterNumber", record.masterNumber);
        visit("players", record.players);
    } else {
        // This last branch serves RoomMessage itself. Its kind is not visited, because Decode has
        // to check that before it reads the rest.
        visit("name", record.name);
        visit("lobby", record.lobby);
        visit("text", record.text);
        visit("number", record.number);
        visit("code", record.code);
        visit("flag", record.flag);
        visit("values", record.values);
        visit("options", record.options);
        visit("player", record.player);
        visit("room", record.room);
    }
    // Outside the chain because all four records carry properties.
    visit("properties", record.properties);
}

template <typename Record>
json::Value WriteMembers(const Record& record) {
    // Starts as an object, so that a record with nothing to write still becomes {} and not null,
    // which an enclosing record would drop.
    json::Value object = json::Object{};
    EachMember(record, [&](std::string_view name, const auto& member) {
        // Whatever has an empty() is skipped when empty; numbers and flags have none, so 0 and
        // false are still written.
        if constexpr (requires { member.empty(); }) {
            if (member.empty()) return;
        }
        if (json::Value value = ToJson(member); !value.IsNull()) object.Set(name, std::move(value));
    });
    return object;
}

template <typename Record>
void ReadMembers(const json::Value& object, Record& record) {
    EachMember(record, [&](std::string_view name, auto& member) {
        // A missing member and a null one are treated alike: both keep the value that the record
        // was created with.
        if (!object[name].IsNull()) FromJson(object[name], member);
    });
}

/// JSON cannot tell 1.0 from 1, so a float travels in a list of its own.
json::Value ToJson(const RoomValue& value) {
    if (const float* real = std::get_if<float>(&value)) {
        // JSON has no infinity or not-a-number, so these go as 0. An ordinary 1.5 goes as [1.5].
        return json::Array{json::Value(std::isfinite(*real) ? *real : 0.0f)};
    }
    return std::visit([](const auto& held) { return json::Value(held); }, value);
}

void FromJson(const json::Value& value, RoomValue& held) {
    if (value.IsBool()) {
        held = value.AsBool();
    } else if (value.IsString()) {
        held = value.AsString();
    } else if (value.IsArray() && value.AsArray().size() == 1) {
        // The list is what marks a float: [2] is held as 2.0f, while a bare 2 falls through to the
        // whole number below.
        held = value.AsArray()[0].AsFloat();
    } else {
        held = value.AsInt();
    }
}

/// Keys and values in turn: a table can be long, and a list reads in linear time.
json::Value ToJson(const RoomProperties& properties) {
    // A text "a" of 1 and "b" of 1.5 become ["a", 1, "b", [1.5]].
    json::Array list;
    for (const auto& [key, value] : properties) {
        list.push_back(key);
        list.push_back(ToJson(value));
    }
    return list;
}

void FromJson(const json::Value& value, RoomProperties& properties) {
    const json::Array& list = value.AsArray();
    // The loop below takes two items at a time and would read past the end of an odd list. Decode
    // catches this error and gives none.
    if (list.size() % 2 != 0) throw json::Error("a property lacks its value");
    for (std::size_t i = 0; i < list.size(); i += 2)
        FromJson(list[i + 1], properties[list[i].AsString()]);
}

json::Value ToJson(const RoomOptions& options) {
    return WriteMembers(options);
}
json::Value ToJson(const RoomPlayer& player) {
    return WriteMembers(player);
}
json::Value ToJson(const Room& room) {
    return WriteMembers(room);
}
void FromJson(const json::Value& value, RoomOptions& options) {
    ReadMembers(value, options);
}
void FromJson(const json::Value& value, RoomPlayer& player) {
    ReadMembers(value, player);
}
void FromJson(const json::Value& value, Room& room) {
    ReadMembers(value, room);
}

}  // namespace

std::string RoomMessage::Encode() const {
    json::Value object = WriteMembers(*this);
    // The kind travels by name, so the text does not depend on the enumerators' numeric values.
    object.Set("kind", engine::enums::Name(kind));
    return object.Dump();
}

std::optional<RoomMessage> RoomMessage::Decode(std::string_view text) {
    try {
        const json::Value object = json::Parse(text);
        const auto kind = engine::enums::Parse<Kind>(object["kind"].AsString());
        // A kind that this build does not know is refused before any other member is read.
        if (!kind) return std::nullopt;
        RoomMessage message{.kind = *kind};
        ReadMembers(object, message);
        return message;
    } catch (const json::Error&) {
        // An error from the parser or from a nested member ends here, so the caller gets a whole
        // message or none, never one half filled. Exceptions of other types pass through.
        return std::nullopt;
    }
}

}  // namespace protocol

/*
 * Converts between JSON values and objects known only by an address and a reflected Type. ToValue
 * and ReadValue each switch on the type's kind and recurse through fields, elements and map
 * entries. The address must really point to an object of that Type, as the casts rely on it.
 * Reading fills the object in place, so an error midway leaves the earlier fields changed.
 */
#include "engine/core/json_records.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::json {
namespace {

using reflect::Kind;
using reflect::Type;
using reflect::detail::As;

[[noreturn]] void ThrowNotData(const Type& type) {
    throw Error(fmt::format("{} has no JSON form", type.name));
}

// An exact match wins even in lenient reading; after that the first declared field that matches
// without case is taken. Null means the key is skipped.
const reflect::Field* FieldFor(const Type& type, std::string_view key, Reading reading) {
    const reflect::Field* exact = type.FindField(key);
    if (exact || reading == Reading::Strict) return exact;
    for (const reflect::Field& field : type.fields) {
        if (text::EqualsIgnoringCase(field.name, key)) return &field;
    }
    return nullptr;
}

void ReadRecord(const Type& type, void* record, const Value& value, Reading reading) {
    for (const auto& [key, member] : value.AsObject()) {
        const reflect::Field* field = FieldFor(type, key, reading);
        if (!field) continue;
        try {
            ReadValue(field->type(), field->In(record), member, reading);
        } catch (const Error& error) {
            // Each level of records puts its field in front, so a bad `hp` inside `player` reads
            // "player: hp: expected a whole number". List positions and map keys are not named.
            throw Error(fmt::format("{}: {}", field->name, error.what()));
        }
    }
    // Inner records have run theirs by now, and a record whose reading threw doesn't get here.
    if (type.afterRead) type.afterRead(record);
}

void ReadItem(const Type& type, void* container, size_t index, std::string_view key,
              const Value& value, Reading reading) {
    // The container makes the item and hands back its address, or null when it refuses the key or
    // the index.
    void* item = type.add(container, index, key);
    if (!item) throw Error(type.kind == Kind::Map ? "a key does not fit" : "the list is too long");
    ReadValue(type.element(), item, value, reading);
}

void ReadContainer(const Type& type, void* container, const Value& value, Reading reading) {
    // Old contents go first, so reading replaces and doesn't append. They are gone even if the
    // value then proves to be of the wrong type.
    type.clear(container);
    size_t index = 0;
    if (type.kind == Kind::Map) {
        for (const auto& [key, item] : value.AsObject())
            ReadItem(type, container, index++, key, item, reading);
    } else if (type.kind == Kind::List) {
        for (const Value& item : value.AsArray())
            ReadItem(type, container, index++, {}, item, reading);
    } else {
        ReadItem(type, container, 0, {}, value, reading);
    }
}

/// Lenient reading passes a scalar of another type through its text.
bool ReadLoosely(const Type& type, void* object, const Value& value) {
    // Relies on the order of Kind: whatever comes after Enum is not treated as a scalar here.
    if (type.kind > Kind::Enum || value.IsArray() || value.IsObject()) return false;
    // An empty text counts as read and leaves the number, boolean or enum as it was.
    if (type.kind != Kind::String && value.IsString() && value.AsString().empty()) return true;
    // The number 5 goes into a text field as "5", but `true` for an Int is turned down. False is
    // no error yet: ReadValue then tries the strict way, which has the final say.
    return (type.kind == Kind::String || type.kind == Kind::Bool || value.IsString()) &&
           reflect::ParseText(type, object, value.ToText());
}

}  // namespace

Value ToValue(const Type& type, const void* object, Absent absent) {
    // The cast is needed because `item` takes a mutable container; here the result is only read.
    const auto item = [&](size_t index) {
        return ToValue(type.element(), type.item(const_cast<void*>(object), index), absent);
    };
    switch (type.kind) {
        case Kind::Bool: return As<bool>(object);
        case Kind::Int:
        case Kind::Enum: return As<int>(object);
        case Kind::Long: return As<int64_t>(object);
        case Kind::Float: return As<float>(object);
        case Kind::Double: return As<double>(object);
        case Kind::String: return As<std::string>(object);
        case Kind::Json: return As<Value>(object);
        case Kind::Value: return type.format(object);
        // An empty optional becomes null, which is what lets LeftOut drop it from a record.
        case Kind::Optional: return type.size(object) ? item(0) : Value();
        case Kind::List: {
            Array list;
            for (size_t i = 0; i < type.size(object); ++i) list.push_back(item(i));
            return list;
        }
        case Kind::Map: {
            Object map;
            for (size_t i = 0; i < type.size(object); ++i) map[type.key(object, i)] = item(i);
            return map;
        }
        case Kind::Record: {
            Object record;
            for (const reflect::Field& field : type.fields) {
                Value member = ToValue(field.type(), field.In(object), absent);
                // Only members of records are left out. A null in a list or map stays, so [1,
                // null, 3] keeps its positions.
                if (absent == Absent::AsNull || !member.IsNull())
                    record[std::string(field.name)] = std::move(member);
            }
            return record;
        }
        default: ThrowNotData(type);
    }
}

void ReadValue(const Type& type, void* object, const Value& value, Reading reading) {
    // A Json field is the exception because null is a value it can hold. A null given for a whole
    // record returns here too, so its `afterRead` doesn't run.
    if (value.IsNull() && type.kind != Kind::Json) {
        if (type.kind == Kind::Optional) type.clear(object);
        return;
    }
    if (reading == Reading::Lenient && ReadLoosely(type, object, value)) return;
    switch (type.kind) {
        case Kind::Bool: As<bool>(object) = value.AsBool(); break;
        case Kind::Int:
        case Kind::Enum: As<int>(object) = value.AsInt(); break;
        case Kind::Long: As<int64_t>(object) = value.AsLong(); break;
        case Kind::Float: As<float>(object) = value.AsFloat(); break;
        case Kind::Double: As<double>(object) = value.AsDouble(); break;
        case Kind::String: As<std::string>(object) = value.AsString(); break;
        case Kind::Json: As<Value>(object) = value; break;
        case Kind::Value:
            if (!type.parse(object, value.AsString()))
                throw Error(fmt::format("expected {}", type.name));
            break;
        case Kind::Record: ReadRecord(type, object, value, reading); break;
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: ReadContainer(type, object, value, reading); break;
        default: ThrowNotData(type);
    }
}

}  // namespace engine::json

#pragma once

#include "engine/core/json.h"
#include "engine/core/reflection.h"

/// Reflected records, and lists and maps of them, to and from JSON. Fields are written in declared
/// order and enums as integers. Unknown keys are ignored; missing keys keep their defaults, and so
/// does null, except that it empties an optional. A record's `AfterRead()` runs once it is filled.
namespace engine::json {

enum class Reading {
    Strict,
    /// Ignores the case of keys, takes numbers and booleans into text fields, texts into number and
    /// boolean fields, and enums by name.
    Lenient,
};

enum class Absent { AsNull, LeftOut };

Value ToValue(const reflect::Type& type, const void* object, Absent absent);
void ReadValue(const reflect::Type& type, void* object, const Value& value, Reading reading);

template <class T>
Value ToValue(const T& record, Absent absent = Absent::AsNull) {
    return ToValue(reflect::TypeOf<T>(), &record, absent);
}

template <class T>
std::string Write(const T& record, Absent absent = Absent::AsNull) {
    return ToValue(record, absent).Dump();
}

/// Throws `Error`, naming the field, on a wrong type.
template <class T>
T FromValue(const Value& value, Reading reading = Reading::Strict) {
    T record{};
    ReadValue(reflect::TypeOf<T>(), &record, value, reading);
    return record;
}

template <class T>
T Read(std::string_view text, Reading reading = Reading::Strict) {
    return FromValue<T>(Parse(text), reading);
}

/// None on bad text, on a wrong type and on "null".
template <class T>
std::optional<T> TryRead(std::string_view text, Reading reading = Reading::Strict) {
    try {
        return Read<std::optional<T>>(text, reading);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace engine::json

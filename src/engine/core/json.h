#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ordered_map.h"

namespace engine::json {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Value;
using Array = std::vector<Value>;
using Object = OrderedMap<std::string, Value>;

/// JSON whose shape has no record: `json::Value v = json::Object{{"id", 3}, {"name", "Asha"}}`.
/// Prefer a reflected record (json_records.h) wherever the shape is known.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(bool value);
    template <std::integral Integer>
    Value(Integer value) : Value(Whole{static_cast<int64_t>(value)}) {}
    /// Kept as its shortest decimal, so 0.1f is written as 0.1.
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(Array value);
    Value(Object value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// An integer or a real.
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// These throw `Error` on another type. A real counts as an integer when it is whole and fits.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    /// Also throws on a number beyond a float's range, whose conversion would be undefined.
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    bool Contains(std::string_view key) const;
    /// Null when this is no object or has no such member, so look-ups can be chained.
    const Value& operator[](std::string_view key) const;
    /// Sets a member; null first becomes an object.
    Value& Set(std::string_view key, Value value);
    /// Appends an element; null first becomes an array.
    Value& Add(Value value);

    /// Compact JSON.
    std::string Dump() const;
    /// A string as it stands, null as "", anything else as JSON.
    std::string ToText() const;
    bool operator==(const Value& other) const;

private:
    struct Whole {
        int64_t value;
    };
    explicit Value(Whole whole);
    void DumpTo(std::string& out) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> data;
};

/// Throws `Error` on bad text or nesting deeper than 64. The message never quotes the text.
Value Parse(std::string_view text);
std::optional<Value> TryParse(std::string_view text);

}  // namespace engine::json

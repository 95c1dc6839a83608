/*
 * Holds one JSON value in a variant and gives checked access to it, plus building, comparison and
 * compact output. The As methods go through Expect, which throws `Error` when another type is
 * held, while look-ups by key answer a shared null instead. Dump starts with an empty string to
 * which DumpTo appends recursively, so nested values need no strings of their own.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::json {
namespace {

// `data` may be const or not, and the result follows it, so one helper serves both the reading and
// the changing accessors.
template <class T>
auto& Expect(auto& data, std::string_view wanted) {
    if (auto* held = std::get_if<T>(&data)) return *held;
    throw Error(fmt::format("expected {}", wanted));
}

void DumpString(std::string_view value, std::string& out) {
    const bool ascii = std::ranges::all_of(value, [](unsigned char c) { return c < 0x80; });
    // A text cut in the middle of a character must still give JSON that can be read back.
    const std::string mended = ascii ? "" : text::Encode(text::Decode(value));
    const std::string_view chars = ascii ? value : std::string_view(mended);
    out += '"';
    // Runs of plain characters go over whole: the server sends long sealed texts, and a
    // character at a time was the costliest part of an answer.
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < chars.size(); ++at) {
        const char c = chars[at];
        // The cast matters where plain char is signed: the bytes of a character beyond ASCII would
        // otherwise be negative and be taken for control characters.
        if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') continue;
        out.append(chars.substr(plainFrom, at - plainFrom));
        // The next run starts after the escaped character. For a"b the runs are a and b, and the
        // last one is appended after the loop.
        plainFrom = at + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }
    out.append(chars.substr(plainFrom));
    out += '"';
}

}  // namespace

// A variant starts out as its first alternative, so nullptr_t must stay first in the list for an
// unset value to be null.
Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : data(value) {}
Value::Value(Whole whole) : data(whole.value) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through the float's short text
// gives the double 0.1; the plain widening remains for a text that doesn't parse.
Value::Value(float value) : data(text::ToDouble(text::Number(value)).value_or(value)) {}
Value::Value(double value) : data(value) {}
Value::Value(const char* value) : data(std::string(value)) {}
Value::Value(std::string_view value) : data(std::string(value)) {}
Value::Value(std::string value) : data(std::move(value)) {}
Value::Value(Array value) : data(std::move(value)) {}
Value::Value(Object value) : data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both go through a copy, since the source may be a member of this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // In v = std::move(v["a"]), writing to `data` at once could destroy the member while it is
    // being read. Moving it out first also lets a value be assigned to itself.
    auto taken = std::move(other.data);
    data = std::move(taken);
    return *this;
}

bool Value::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(data);
}
bool Value::IsBool() const {
    return std::holds_alternative<bool>(data);
}
bool Value::IsInteger() const {
    return std::holds_alternative<int64_t>(data);
}
bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(data);
}
bool Value::IsString() const {
    return std::holds_alternative<std::string>(data);
}
bool Value::IsArray() const {
    return std::holds_alternative<Array>(data);
}
bool Value::IsObject() const {
    return std::holds_alternative<Object>(data);
}

bool Value::AsBool() const {
    return Expect<bool>(data, "true or false");
}
const std::string& Value::AsString() const {
    return Expect<std::string>(data, "a text");
}
const Array& Value::AsArray() const {
    return Expect<Array>(data, "a list");
}
Array& Value::AsArray() {
    return Expect<Array>(data, "a list");
}
const Object& Value::AsObject() const {
    return Expect<Object>(data, "an object");
}
Object& Value::AsObject() {
    return Expect<Object>(data, "an object");
}

int Value::AsInt() const {
    const int64_t value = AsLong();
    if (!std::in_range<int>(value)) throw Error("the number is out of range");
    return static_cast<int>(value);
}

int64_t Value::AsLong() const {
    const double* real = std::get_if<double>(&data);
    // 3.0 passes as 3. A real with a fraction, a NaN, an infinity or one of 2^63 and up goes on to
    // Expect, which throws because a double is held.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<int64_t>(*real);
    return Expect<int64_t>(data, "a whole number");
}

double Value::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>(data, "a number");
}

float Value::AsFloat() const {
    const double value = AsDouble();
    // Written as a negated comparison so that NaN, for which every ordering is false, is refused
    // too.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw Error("the number is out of range");
    return static_cast<float>(value);
}

bool Value::Contains(std::string_view key) const {
    return IsObject() && AsObject().contains(key);
}

const Value& Value::operator[](std::string_view key) const {
    // One null shared by all failed look-ups; being static, it outlives the reference that is
    // returned.
    static const Value null;
    const Value* member = IsObject() ? AsObject().Find(key) : nullptr;
    return member ? *member : null;
}

Value& Value::Set(std::string_view key, Value value) {
    // Only null is converted. On any other type that is no object, AsObject throws and the value
    // stays as it was.
    if (IsNull()) data = Object();
    AsObject()[std::string(key)] = std::move(value);
    return *this;
}

Value& Value::Add(Value value) {
    if (IsNull()) data = Array();
    AsArray().push_back(std::move(value));
    return *this;
}

std::string Value::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Value::DumpTo(std::string& out) const {
    const char* comma = "";
    if (IsString()) {
        DumpString(AsString(), out);
    } else if (IsArray()) {
        out += '[';
        for (const Value& element : AsArray()) {
            // The exchange yields "" for the first element and "," from then on, so no comma leads
            // or trails.
            out += std::exchange(comma, ",");
            element.DumpTo(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const auto& [key, member] : AsObject()) {
            out += std::exchange(comma, ",");
            DumpString(key, out);
            out += ':';
            member.DumpTo(out);
        }
        out += '}';
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += std::to_string(AsLong());
    } else {
        // Null ends up here as well as reals. JSON has no NaN or infinity, so these are written as
        // null and don't come back as numbers.
        out += IsNumber() && std::isfinite(AsDouble()) ? text::Number(AsDouble()) : "null";
    }
}

std::string Value::ToText() const {
    return IsString() ? AsString() : IsNull() ? "" : Dump();
}

bool Value::operator==(const Value& other) const {
    // An integer and a real are different alternatives, which the variant would call unequal;
    // comparing them as doubles makes 1 equal 1.0.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return data == other.data;
}

}  // namespace engine::json

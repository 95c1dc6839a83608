/*
 * The part of reflection that needs no templates: finding members by name and turning values into
 * text and back. `ParseText` and `FormatText` switch on the kind, which tells them the C++ type
 * behind the `void*`; a wrong pairing goes unnoticed. `ReadArgument` builds on `ParseText` to
 * prepare the value for a method called by name.
 */
#include "engine/core/reflection_types.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace engine::reflect {
namespace {

using detail::As;

// Writes only when parsing succeeded, so a failure leaves the old value.
template <class T>
bool Store(void* value, std::optional<T> parsed) {
    if (parsed) As<T>(value) = std::move(*parsed);
    return parsed.has_value();
}

// Takes 1, 0, true and false, the words in any case; other text is an error and not false.
std::optional<bool> ToBool(std::string_view text) {
    if (text == "1" || text::EqualsIgnoringCase(text, "true")) return true;
    if (text == "0" || text::EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace

const Field* Type::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Method* Type::FindMethod(std::string_view methodName) const {
    // From the back: a derived class hides its base's method.
    const auto found =
        std::ranges::find(methods.rbegin(), methods.rend(), methodName, &Method::name);
    return found == methods.rend() ? nullptr : &*found;
}

void Type::AddField(std::string_view fieldName, TypeGetter type, std::ptrdiff_t offset) {
    if (fieldName.ends_with('_')) fieldName.remove_suffix(1);
    fields.push_back({fieldName, type, offset});
}

// A name that matches no field is passed over in silence.
void Type::RenameField(std::string_view from, std::string_view to) {
    for (Field& field : fields) {
        if (field.name == from) field.name = to;
    }
}

bool ParseText(const Type& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Bool: return Store(value, ToBool(text));
        case Kind::Int: return Store(value, text::ToInt(text));
        case Kind::Long: return Store(value, text::ToLong(text));
        case Kind::Float: return Store(value, text::ToFloat(text));
        case Kind::Double: return Store(value, text::ToDouble(text));
        case Kind::String: return Store(value, std::optional<std::string>(text));
        case Kind::Enum:
            // Stops at the first attempt that succeeds, so a member's name goes before a number.
            // The number isn't checked against the members.
            return Store(value, type.members().Find(text, false)) ||
                   Store(value, type.members().Find(text, true)) || Store(value, text::ToInt(text));
        case Kind::Json: return Store(value, json::TryParse(text));
        case Kind::Value: return type.parse(value, text);
        // Records, references, optionals, maps and lists have no text form; `FormatText` gives an
        // empty string for them.
        default: return false;
    }
}

std::string FormatText(const Type& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value) ? "true" : "false";
        case Kind::Int: return std::to_string(As<int>(value));
        case Kind::Long: return std::to_string(As<int64_t>(value));
        case Kind::Float: return text::Number(As<float>(value));
        case Kind::Double: return text::Number(As<double>(value));
        case Kind::String: return As<std::string>(value);
        // Read as an int, which relies on the size check in `MakeType`.
        case Kind::Enum: return type.members().Name(As<int>(value));
        case Kind::Json: return As<json::Value>(value).Dump();
        case Kind::Value: return type.format(value);
        default: return {};
    }
}

void ReadArgument(const Type& type, void* value, const Argument& argument) {
    // A reference takes the object and ignores the text; null fits, an object of the wrong type
    // doesn't. For other kinds empty text means no argument and keeps the value the caller
    // prepared.
    const bool fits = type.kind == Kind::Reference
                          ? type.point(value, argument.object.Get())
                          : argument.text.empty() || ParseText(type, value, argument.text);
    if (!fits)
        throw std::runtime_error(
            fmt::format("the argument \"{}\" is no {}", argument.text, type.name));
}

}  // namespace engine::reflect

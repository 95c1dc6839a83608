/*
 * Reads request fields as checked texts, numbers, flags and JSON. The readers build on
 * TextOrEmpty, and a failed check ends the request by throwing a Refusal that names the field.
 */
#include "server/api/fields.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace server {

void Fields::Check(bool valid, std::string_view name) {
    if (!valid) throw Refusal(fmt::format("The field {} is missing or not valid.", name));
}

std::string Fields::Text(std::string_view name, std::size_t maxBytes) const {
    std::string text = TextOrEmpty(name, maxBytes);
    Check(!text.empty(), name);
    return text;
}

std::string Fields::TextOrEmpty(std::string_view name, std::size_t maxBytes) const {
    const json::Value& value = values[name];
    std::string text = value.ToText();
    // The limit counts the bytes of the converted text, not its characters.
    Check(!value.IsArray() && !value.IsObject() && text.size() <= maxBytes, name);
    return text;
}

int Fields::Integer(std::string_view name, int least, int most) const {
    const auto number = engine::text::ToInt(Text(name));
    // `number` is tested first, as text that is no integer leaves nothing to compare.
    Check(number && least <= *number && *number <= most, name);
    return *number;
}

int Fields::IntegerOr(std::string_view name, int least, int most, int fallback) const {
    // The fallback is for a missing or null field only: with a least of 1, a sent 0 is refused,
    // not replaced.
    return Has(name) ? Integer(name, least, most) : fallback;
}

bool Fields::Flag(std::string_view name) const {
    const std::string text = TextOrEmpty(name);
    return text == "1" || engine::text::EqualsIgnoringCase(text, "true");
}

json::Value Fields::Json(std::string_view name, std::size_t maxBytes) const {
    // A missing field gives null, but one sent as empty text is refused by Text.
    if (!Has(name)) return nullptr;
    auto value = json::TryParse(Text(name, maxBytes));
    Check(value.has_value(), name);
    return std::move(*value);
}

}  // namespace server

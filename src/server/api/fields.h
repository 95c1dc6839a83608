#pragma once

#include "server/prelude.h"

namespace server {

/// The fields of a form or a query. Clients send numbers and flags both as such and as texts, so
/// both are read. Whatever is missing, malformed or out of range is refused by name.
class Fields {
public:
    static constexpr std::size_t kShortText = 256;

    Fields() = default;
    explicit Fields(json::Value values) : values(std::move(values)) {}

    bool Has(std::string_view name) const { return !values[name].IsNull(); }

    /// Never empty.
    std::string Text(std::string_view name, std::size_t maxBytes = kShortText) const;
    std::string TextOrEmpty(std::string_view name, std::size_t maxBytes = kShortText) const;

    int Integer(std::string_view name, int least, int most) const;
    int IntegerOr(std::string_view name, int least, int most, int fallback) const;

    /// True for true, "true", 1 and "1".
    bool Flag(std::string_view name) const;

    /// A field that holds JSON as text; null if it is missing.
    json::Value Json(std::string_view name, std::size_t maxBytes) const;

    /// Refuses the request because of this field unless `valid`.
    static void Check(bool valid, std::string_view name);

private:
    json::Value values;
};

}  // namespace server

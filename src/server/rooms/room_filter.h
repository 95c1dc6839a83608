#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/room_values.h"

namespace server {

/// What a random join asks of a room's lobby properties:
///
///     filter = query {";" query}
///     query  = term {"AND" term}
///     term   = name (">=" | "<=" | "=") value | name "BETWEEN" integer "AND" integer
///     value  = integer | 'text'
struct RoomFilter {
    /// A property lies between two values, both included; a missing bound is no bound.
    struct Term {
        std::string property;
        std::optional<protocol::RoomValue> least;
        std::optional<protocol::RoomValue> most;
    };

    struct Query {
        std::vector<Term> terms;

        bool Matches(const protocol::RoomProperties& properties,
                     const std::vector<std::string>& visibleNames) const;
        /// Whether a term asks for exactly this value of the property.
        bool Pins(std::string_view property, const protocol::RoomValue& value) const;
    };

    /// To be tried in order. The empty filter has one query, which matches any room.
    std::vector<Query> queries;

    /// None for a text outside the grammar.
    static std::optional<RoomFilter> Parse(std::string_view text);
};

}  // namespace server

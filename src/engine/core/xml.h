#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace engine::xml {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Element {
    std::string name;
    OrderedMap<std::string, std::string> attributes;
    std::vector<Element> children;
    /// The character data directly inside.
    std::string text;
    /// "file:line", for messages.
    std::string origin;

    std::string Attribute(std::string_view key, std::string_view fallback = {}) const;
    /// The first child of that name, or null.
    const Element* Child(std::string_view childName) const;
    /// The element and all below it, without a declaration.
    std::string Dump() const;
};

/// The root element. Throws `Error` on bad text or nesting deeper than 128.
Element Parse(std::string_view text, std::string_view fileName = "text");

}  // namespace engine::xml

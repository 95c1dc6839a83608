#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <pugixml.hpp>

#include "content_builder/frame/files.h"

/// Help for steps whose sources are XML recipes.
namespace builder {

using Element = pugi::xml_node;

/// Shared, so that jobs can keep their elements alive. Throws, naming the line, on bad XML.
std::shared_ptr<const pugi::xml_document> ReadRecipe(const Path& file);

/// The element as text, for a job's recipe.
std::string ToText(Element element);

/// The numbers of an attribute, with spaces between; `fallback` if it is missing.
std::vector<float> Numbers(Element element, const char* name, std::vector<float> fallback = {});

/// Reads evenly spaced points as a line: `share` 0 is the first and 1 the last.
float Along(const std::vector<float>& points, float share);

/// Chance that is the same on every machine and in every build.
class Dice {
public:
    explicit Dice(std::string_view seed);

    /// 0 up to but not including 1.
    float Next();
    float Between(float low, float high) { return glm::mix(low, high, Next()); }
    template <class List>
    const auto& Pick(const List& list) {
        return list[size_t(Next() * std::size(list))];
    }

private:
    uint64_t state = 0;
};

}  // namespace builder

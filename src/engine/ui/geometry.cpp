/*
 * Reads boxes' insets, anchors and alignments from short texts and writes them back as numbers.
 * Anchors and Align try the names in the tables first and then fall back to Numbers, whose count
 * of values decides the meaning; a count that fits no form gives nullopt.
 */
#include "engine/ui/geometry.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::ui {
namespace {

/// Empty unless every word is a number.
std::vector<float> Numbers(std::string_view words) {
    std::vector<float> numbers;
    for (const std::string& word : text::Words(words)) {
        const std::optional<float> number = text::ToFloat(word);
        // One bad word empties the whole result, so "1 x" is refused by its count and not read as
        // a single number.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

const std::pair<std::string_view, Vec2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// Min and max differ on just the axes that stretch: "top-stretch" spans x from 0 to 1 and keeps y
// at 1.
const std::pair<std::string_view, Box> kStretches[] = {
    {"fill", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

std::optional<Vec2> NamedPoint(std::string_view name) {
    for (const auto& [known, point] : kPoints) {
        if (known == name) return point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Insets> Insets::Parse(std::string_view text) {
    const std::vector<float> n = Numbers(text);
    // The text runs left, top, right, bottom: "1 2 3 4" gives low (1, 4) and high (3, 2).
    if (n.size() == 4) return Insets{{n[0], n[3]}, {n[2], n[1]}};
    // With one number `back` is that same number, so "10" sets all four sides; "10 20" sets 10 at
    // the sides and 20 at bottom and top.
    if (n.size() == 1 || n.size() == 2) return Insets{{n[0], n.back()}, {n[0], n.back()}};
    return std::nullopt;
}

std::string Insets::ToString() const {
    return fmt::format("{} {} {} {}", low.x, high.y, high.x, low.y);
}

std::optional<Anchors> Anchors::Parse(std::string_view text) {
    if (const std::optional<Vec2> point = NamedPoint(text)) return Anchors{*point, *point, *point};
    for (const auto& [name, box] : kStretches) {
        // The pivot is the middle of the stretch, which for "top-stretch" is (0.5, 1).
        if (name == text) return Anchors{box.min, box.max, box.Center()};
    }
    const std::vector<float> n = Numbers(text);
    if (n.size() == 2) return Anchors{{n[0], n[1]}, {n[0], n[1]}};
    if (n.size() == 4) return Anchors{{n[0], n[1]}, {n[2], n[3]}};
    return std::nullopt;
}

std::string Anchors::ToString() const {
    return fmt::format("{} {} {} {}", min.x, min.y, max.x, max.y);
}

std::optional<Align> Align::Parse(std::string_view text) {
    if (const std::optional<Vec2> point = NamedPoint(text)) return Align{*point};
    const std::vector<float> n = Numbers(text);
    return n.size() == 2 ? std::optional(Align{{n[0], n[1]}}) : std::nullopt;
}

std::string Align::ToString() const {
    return fmt::format("{} {}", point.x, point.y);
}

}  // namespace engine::ui

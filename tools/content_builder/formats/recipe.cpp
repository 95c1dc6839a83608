/*
 * Reads XML recipes and their number lists, and gives steps interpolation and repeatable chance.
 */
#include "content_builder/formats/recipe.h"

#include <sstream>

namespace builder {

std::shared_ptr<const pugi::xml_document> ReadRecipe(const Path& file) {
    const std::string text = ReadFile(file);
    auto document = std::make_shared<pugi::xml_document>();
    if (const pugi::xml_parse_result result = document->load_string(text.c_str()); !result) {
        // The parser reports a byte offset; the newlines before it give the line, counted from 1.
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), line, result.description()));
    }
    return document;
}

std::string ToText(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

std::vector<float> Numbers(Element element, const char* name, std::vector<float> fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::istringstream words(attribute.value());
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // Reading stops at the first word that is no number, so "1 2 x" does not reach the end and
    // throws.
    if (numbers.empty() || !words.eof()) {
        throw std::runtime_error(fmt::format("{}=\"{}\" is not numbers", name, attribute.value()));
    }
    return numbers;
}

// Points 0, 10, 20 at share 0.75 give place 1.5 and so 15. The list must not be empty.
float Along(const std::vector<float>& points, float share) {
    const size_t last = points.size() - 1;
    const float place = std::clamp(share, 0.0f, 1.0f) * last;
    const size_t before = size_t(place);
    return glm::mix(points[before], points[std::min(before + 1, last)], place - before);
}

Dice::Dice(std::string_view seed) {
    // The cast makes the seed independent of whether char is signed.
    for (const char letter : seed) state = state * 131 + uint8_t(letter);
}

float Dice::Next() {
    // SplitMix64, of which a float holds the top 24 bits.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    return float(bits >> 40) / float(1 << 24);
}

}  // namespace builder

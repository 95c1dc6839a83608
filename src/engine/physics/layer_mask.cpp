/*
 * Converts a layer mask to and from its scene file text; `Parse` reads back what `ToString`
 * writes.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/text.h"

namespace engine {

std::optional<LayerMask> LayerMask::Parse(std::string_view text) {
    if (text == "all") return All();
    LayerMask mask;
    if (text == "none") return mask;
    for (const std::string& word : text::Words(text)) {
        // `Of` gives an empty mask outside 0 to 31, so a word that is no number, or "32", fails
        // the whole text.
        const LayerMask one = Of(text::ToInt(word).value_or(-1));
        if (one == LayerMask()) return std::nullopt;
        mask.bits |= one.bits;
    }
    return mask;
}

std::string LayerMask::ToString() const {
    if (*this == All()) return "all";
    std::vector<std::string> numbers;
    for (int layer = 0; layer < kLayers; ++layer) {
        if (Has(layer)) numbers.push_back(std::to_string(layer));
    }
    return numbers.empty() ? "none" : text::Join(numbers, " ");
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// A text with its tags taken out and applied.
struct RichText {
    /// The character of an inline picture.
    static constexpr char32_t kPicture = 0xFFFC;

    struct Character {
        char32_t code = 0;
        float size = 0;
        /// Unset for the label's own.
        std::optional<Color> color;
        bool bold = false, italic = false, underlined = false;
        /// The number of a picture, and an index into `links`; -1 for none.
        int sprite = -1, link = -1;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;

    /// Without `readTags`, every character stands for itself.
    static RichText Parse(std::string_view text, float size, bool readTags);
};

}  // namespace engine::ui

#pragma once

#include <string>

#include "engine/ui/geometry.h"

namespace engine::ui {

/// All that decides where a text's characters go.
struct TextStyle {
    /// A resource. `<b>` takes the one whose name ends in "Bold", if there is one, and missing
    /// characters come from "Fonts/Fallback", then "Fonts/FallbackWide".
    std::string font = "Fonts/Text";
    float size = 32;
    /// Above 0, a text that does not fit shrinks down to this size.
    float minSize = 0;
    Align align;
    bool wrap = true;
    /// Cuts what still does not fit, and ends it with three dots.
    bool ellipsis = false;
    /// Off draws tags literally: for anything that a player wrote.
    bool rich = true;
    /// Draws capitals.
    bool upper = false;
    /// Between letters, as a fraction of the size.
    float spacing = 0;
    float lineSpacing = 1;
    /// The folder in which `<sprite=N>` finds the picture N.
    std::string sprites = "UI/TextSprites";

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui

#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// Prints what goes on the back of a shirt, from an atlas of letters and one of digits.
class JerseyNamingManager : public Behaviour {
public:
    /// A new 1024 x 1024 texture, clear but for the print. Only digits are drawn of the number,
    /// and only capitals, stops and spaces of the name; anything else leaves a gap.
    std::shared_ptr<Texture> UpdateJerseyNameTexture(std::string_view jerseyNumber,
                                                     std::string_view jerseyName) const;
    /// Puts such a print on the renderer's own material; mirrored unless `isLeft`.
    void Print(Renderer& back, std::string_view name, std::string_view number, bool isLeft,
               Color color) const;

private:
    Asset<Texture> alphabetsFont, digitsFont;

    REFLECT(JerseyNamingManager, alphabetsFont, digitsFont);
};

}  // namespace game

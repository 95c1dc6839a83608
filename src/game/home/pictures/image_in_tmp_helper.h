#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Writes a value into its node's label, with a small picture before or after it.
class ImageInTMPHelper : public Behaviour {
public:
    void SetText(const std::string& value);
    void UpdateSpriteSheet(const std::string& sheetName, int spriteIdx, bool isPrefexIcon);
    void UpdateSpriteIndex(int spriteIdx) { spriteIndex = spriteIdx; }

private:
    std::string spriteSheetName;
    /// Below 0 there is no picture.
    int spriteIndex = 0;
    /// The picture comes first.
    bool isPrefex = true;

    REFLECT(ImageInTMPHelper, spriteSheetName, spriteIndex, isPrefex, SetText);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// Shows a skill as up to three marks of strength or of weakness: the prefab Cards/SkillMarks.
class PlayerSkillCompare_UIHandler : public Behaviour {
public:
    /// A fraction or, above 1, a percentage.
    void SetEffectiveIndicator(float value);
    void SetIndicator(int count, bool isPowerful);

private:
    Asset<Sprite> powerFul, powerLess;
    std::vector<Ref<ui::Image>> _indicators;

    REFLECT(PlayerSkillCompare_UIHandler, powerFul, powerLess, _indicators, SetEffectiveIndicator);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// The busy indicator: stumps that fill up and are knocked over, again and again.
class StumpLoader : public Behaviour {
    void OnEnable() override { StartRoutine(FillAndHit()); }
    Routine FillAndHit();
    void ShowHit(bool hit);

    Ref<ui::Image> img_StumpsOutline, img_StumpsFill;
    /// Plays the hit whenever it is shown.
    Ref<Node> stumpAnim;
    /// Seconds.
    float fillTime = 0.8f;

    REFLECT(StumpLoader, img_StumpsOutline, img_StumpsFill, stumpAnim, fillTime);
};

}  // namespace game

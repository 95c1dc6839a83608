#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace game {

/// A bar under three texts that take turns.
class ProgressPanel : public Behaviour {
public:
    /// 0 to 1.
    void LoadingProgress(float progress);

private:
    void OnEnable() override { StartRoutine(LoadProgressBar()); }
    Routine LoadProgressBar();

    Ref<ui::Slider> _loadingSlider;
    Ref<Node> _loadingText1, _loadingText2, _loadingText3;

    REFLECT(ProgressPanel, _loadingSlider, _loadingText1, _loadingText2, _loadingText3,
            LoadingProgress);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

/// Covers the screen with a tip and a bar that creeps on by itself. Enabling it starts it afresh.
class SceneLoadingPanel : public Behaviour {
public:
    /// Seconds that the bar is left to run on before the panel is hidden.
    float FillTime() const { return _fillTime; }

    void Initiate();
    void SetRandomTipsOnScreen();
    /// The scene gives its tips on a card of its own: the line under the bar stays empty, so that
    /// two tips never show at once.
    void HideTipLine();
    bool IsLoadingCompleted() const;

    /// Lets the bar run to its end at ten times the speed.
    void FinishSimulation();
    /// The same, but faster still where that would take longer than `seconds`: for a panel that
    /// is hidden once its bar is full, so that the bar is seen to fill without holding anyone up.
    void FinishWithin(float seconds);

private:
    bool hidesTipLine = false;
    void OnEnable() override;
    void Update() override;
    void ShowProgress(float fraction);

    Ref<Node> bg;
    OptionalRef<Node> worldCupBg;
    Ref<ui::Slider> loadingBarSlider;
    Ref<ui::Label> _loadingPercentageText;
    Ref<ui::Label> _tipsText;

    /// Used until the configuration has tips.
    std::vector<std::string> _tips;
    float _fillTime = 0.1f;

    /// Seconds that the bar takes to `maximumSimulationPercentage`, where it rests.
    float simulationEndTime = 30;
    float maximumSimulationPercentage = 0.9f;
    bool canSimulate = true;

    float currentLoadedTime = 0;
    float simulateTime = 0;
    bool simulateLoading = false;
    float maxPercentage = 0;
    bool fastLoadChe = false;
    float finishingSpeed = 0;

    REFLECT(SceneLoadingPanel, bg, worldCupBg, loadingBarSlider, _loadingPercentageText, _tipsText,
            _tips, _fillTime, simulationEndTime, maximumSimulationPercentage, canSimulate);
};

}  // namespace game

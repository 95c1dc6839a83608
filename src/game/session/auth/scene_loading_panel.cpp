#include "game/session/auth/scene_loading_panel.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr float kFinishingSpeed = 10;

}  // namespace

REGISTER(SceneLoadingPanel);

void SceneLoadingPanel::OnEnable() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (store && !store->Config().tips.empty()) _tips = store->Config().tips;
    Initiate();
}

void SceneLoadingPanel::Initiate() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const bool worldCup = worldCupBg && store && store->GetCurrentGameMode() == GameMode::WorldCup;
    if (worldCupBg) worldCupBg->SetActive(worldCup);
    bg->SetActive(!worldCup);
    SetRandomTipsOnScreen();
    ShowProgress(0);
    currentLoadedTime = 0;
    fastLoadChe = false;
    simulateTime = simulationEndTime;
    simulateLoading = canSimulate;
    maxPercentage = maximumSimulationPercentage;
}

void SceneLoadingPanel::SetRandomTipsOnScreen() {
    _tipsText->SetActive(!_tips.empty());
    if (!_tips.empty()) _tipsText->SetText("<color=#EDF13D>Tips:</color> " + Random().Pick(_tips));
}

void SceneLoadingPanel::Update() {
    if (!simulateLoading) return;
    const float step = Time::Delta() * (fastLoadChe ? kFinishingSpeed : 1);
    currentLoadedTime = std::min(currentLoadedTime + step, simulateTime);
    ShowProgress(maxPercentage * currentLoadedTime / simulateTime);
    if (IsLoadingCompleted()) simulateLoading = false;
}

void SceneLoadingPanel::ShowProgress(float fraction) {
    loadingBarSlider->SetValue(fraction);
    _loadingPercentageText->SetText(text::Number(fraction * 100, "F0") + "%");
}

bool SceneLoadingPanel::IsLoadingCompleted() const {
    return loadingBarSlider->Value() >= 1;
}

void SceneLoadingPanel::FinishSimulation() {
    maxPercentage = 1;
    fastLoadChe = true;
}

}  // namespace game

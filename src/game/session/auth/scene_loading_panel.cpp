/*
 * Runs a loading bar on a timer rather than on measured progress. Initiate sets the timer up,
 * Update moves it on to a resting point short of full, and FinishSimulation or FinishWithin lets
 * it run to the end. What was last shown is kept outside the panel, so that the next panel can go
 * on from there.
 */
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
/// Real seconds within which a panel that comes up after another goes on from where that one was,
/// as one loading seen through two scenes.
constexpr double kSameLoadingSeconds = 1;

/// What the last panel showed, and when.
float lastShownFraction = 0;
// One whole window before zero, so that the first panel finds nothing to continue and starts
// empty.
double lastShownAt = -kSameLoadingSeconds;

}  // namespace

REGISTER(SceneLoadingPanel);

void SceneLoadingPanel::OnEnable() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // Must come before Initiate, which picks a tip from this list.
    if (store && !store->Config().tips.empty()) _tips = store->Config().tips;
    Initiate();
}

void SceneLoadingPanel::Initiate() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const bool worldCup = worldCupBg && store && store->GetCurrentGameMode() == GameMode::WorldCup;
    if (worldCupBg) worldCupBg->SetActive(worldCup);
    bg->SetActive(!worldCup);
    SetRandomTipsOnScreen();
    fastLoadChe = false;
    finishingSpeed = kFinishingSpeed;
    simulateTime = simulationEndTime;
    simulateLoading = canSimulate;
    maxPercentage = maximumSimulationPercentage;
    // A bar never runs back: it takes up where the one before left off, short of its resting point.
    const double since = Time::RealNow() - lastShownAt;
    const bool continues = since >= 0 && since < kSameLoadingSeconds;
    // Capped at the resting point: after a bar that ended at 1, the next starts at 0.9 with the
    // default settings.
    const float start = continues ? std::min(lastShownFraction, maxPercentage) : 0;
    // Turns the fraction back into time, the reverse of the sum in Update: 0.45 / 0.9 * 30 gives
    // 15 seconds.
    currentLoadedTime = maxPercentage > 0 ? start / maxPercentage * simulateTime : 0;
    ShowProgress(start);
}

void SceneLoadingPanel::SetRandomTipsOnScreen() {
    _tipsText->SetActive(!hidesTipLine && !_tips.empty());
    if (!_tips.empty()) _tipsText->SetText("<color=#EDF13D>Tips:</color> " + Random().Pick(_tips));
}

void SceneLoadingPanel::HideTipLine() {
    hidesTipLine = true;
    _tipsText->SetActive(false);
}

void SceneLoadingPanel::Update() {
    if (!simulateLoading) return;
    const float step = Time::Delta() * (fastLoadChe ? finishingSpeed : 1);
    currentLoadedTime = std::min(currentLoadedTime + step, simulateTime);
    ShowProgress(maxPercentage * currentLoadedTime / simulateTime);
    // At the resting point the bar is not complete, so updates go on, and a later FinishSimulation
    // needs only to raise maxPercentage.
    if (IsLoadingCompleted()) simulateLoading = false;
}

void SceneLoadingPanel::ShowProgress(float fraction) {
    lastShownFraction = fraction;
    lastShownAt = Time::RealNow();
    loadingBarSlider->SetValue(fraction);
    _loadingPercentageText->SetText(text::Number(fraction * 100, "F0") + "%");
}

bool SceneLoadingPanel::IsLoadingCompleted() const {
    return loadingBarSlider->Value() >= 1;
}

// Raising the ceiling rescales the bar at once: 15 of 30 seconds goes from 45% to 50%, and the
// rest takes 1.5 seconds at ten times the speed.
void SceneLoadingPanel::FinishSimulation() {
    maxPercentage = 1;
    fastLoadChe = true;
    finishingSpeed = kFinishingSpeed;
}

void SceneLoadingPanel::FinishWithin(float seconds) {
    FinishSimulation();
    const float left = simulateTime - currentLoadedTime;
    // With 15 seconds left and half a second allowed, the speed is 30; with 3 allowed, 5 would do,
    // so it stays 10. Zero or less keeps the usual speed and avoids the division.
    if (seconds > 0) finishingSpeed = std::max(kFinishingSpeed, left / seconds);
}

}  // namespace game

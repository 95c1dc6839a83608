/*
 * Turns a challenge's runs into coins and experience, shows them, and pays them when the player
 * goes on or home. The message and the rewards have to be set before Show, which animates the
 * stored amounts in the top bar. A restart takes the other path: it pays nothing and needs a unit
 * of energy.
 */
#include "game/legacy/challenges/end_challenge_screen.h"

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(EndChallengeScreen);

namespace {

using platform::Prefs;

/// The device's own way of writing a local date and time.
constexpr auto kLocalDateTime = "M/d/yyyy h:mm:ss tt";

}  // namespace

void EndChallengeScreen::RegisterCallback(END_CHALLENGE_SCREEN_CALLBACK value) {
    callback = std::move(value);
}

void EndChallengeScreen::SetMessage(const std::string& msg) {
    message->SetText(msg);
    // The match is exact, case included, so "Success" would bring up the failed panel.
    const bool success = msg == "SUCCESS";
    PanelCompleted->SetActive(success);
    PanelFailed->SetActive(!success);
}

void EndChallengeScreen::SetChallengeRewards(int, int challengeRuns, int difficulty) {
    // A live score falls below zero with each wicket's penalty; a reward never takes anything.
    const int paidRuns = std::max(0, challengeRuns);
    // 29 runs at difficulty 2 earn 290 coins and 58 experience; a score of -5 counts as 0 and
    // earns neither. The difficulty does not touch the coins.
    coinsEarned = paidRuns * GameData::CHALLENGE_COINS_REWARD;
    xpsEarned = paidRuns * difficulty;
    txtCoinsEarned->SetText(std::to_string(coinsEarned));
    txtXPSEarned->SetText(fmt::format("+ {}", xpsEarned));
}

void EndChallengeScreen::Show(bool show) {
    node->SetActive(show);
    PanelTopBar->SetActive(show);
    // The level as it stands now: a challenge before this one may have raised it.
    if (show) topBar->UpdateTopBar();
    topBar->UpdateTopBarUIWithAnim(coinsEarned, xpsEarned);
}

void EndChallengeScreen::PayRewards() const {
    PreferenceUtility::AddCoins(coinsEarned);
    PreferenceUtility::AddXPs(xpsEarned);
    // Refreshed last, once both amounts are in the store.
    LocalBalance::RefreshAll();
}

void EndChallengeScreen::OnOK() {
    MiscManager::PlayButtonClickSound();
    // Paid before the callback, which may leave the scene.
    PayRewards();
    Show(false);
    if (callback) callback();
}

void EndChallengeScreen::OnHome() {
    // Paid before the load that takes the player away from this screen.
    PayRewards();
    MiscManager::PlayButtonClickSound();
    scenes::Load(scene_names::kLoadingHome);
}

void EndChallengeScreen::OnRestart() {
    MiscManager::PlayButtonClickSound();
    CheckEnergyAndLoadChallenge();
}

void EndChallengeScreen::CheckEnergyAndLoadChallenge() {
    // A player with no stored energy counts as having the starting 5 units.
    const int energy = Prefs::GetInt(kEnergyKey, kStartingEnergy);
    if (energy <= 0) {
        topBar->UpdateTopBar();
        PanelEnergy->SetActive(true);
        return;
    }
    // The last unit can still be spent: 1 becomes 0 and the scene loads, and the next restart
    // stops at the energy panel.
    Prefs::SetInt(kEnergyKey, energy - 1);
    // Kept as local time in text form, so a reader of the key has to use the same pattern.
    Prefs::SetString(kEnergyTimeKey, Time::Utc().ToLocal().Format(kLocalDateTime));
    scenes::Load(restartScene);
}

}  // namespace game

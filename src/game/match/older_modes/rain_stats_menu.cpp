/*
 * Shows the scores and the countdown while rain holds up a match. SetTeam() fills the panel and
 * starts the stored break, Update() redraws the time left, and both the clock and a granted skip
 * leave through EndBreak(). The time lives in RainBreakClock, not in this menu, so a new menu
 * picks up a break already under way.
 */
#include "game/match/older_modes/rain_stats_menu.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/match/director/match_manager.h"
#include "game/match/older_modes/rain_dls.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace game {

REGISTER(RainStatsMenu);

namespace {

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void RainStatsMenu::Awake() {
    // A break that ran out while the player was away is removed here. Left in place, it would stop
    // SetTeam() from starting a new one, and the next break would be over at once.
    if (RainBreakClock::Elapsed() >= GameData::RAIN_WAIT_SECS) RainBreakClock::Clear();
}

void RainStatsMenu::SetHeader(int totalOvers, const std::string& format,
                              const std::string& difficulty) {
    Say(overs, fmt::format("{} OVERS", totalOvers));
    Say(matchFormat, text::Upper(format));
    Say(matchDifficulty, text::Upper(difficulty));
}

void RainStatsMenu::SetTeam(const std::string& team1CountryName,
                            const Asset<Sprite>& team1FlagSprite, const std::string& team1ScoreInfo,
                            const std::string& team2CountryName,
                            const Asset<Sprite>& team2FlagSprite,
                            const std::string& team2ScoreInfo) {
    RainDLS::ShowTeams({team1, team1Score, team2, team2Score, team1Flag, team2Flag},
                       team1CountryName, team1FlagSprite, team1ScoreInfo, team2CountryName,
                       team2FlagSprite, team2ScoreInfo);
    RainBreakClock::BeginUnlessRunning();
    // The panel for the revised target gets the same teams now, ready for when it is shown.
    if (rainDLS)
        rainDLS->SetTeam(team1CountryName, team1FlagSprite, team1ScoreInfo, team2CountryName,
                         team2FlagSprite, team2ScoreInfo);
}

void RainStatsMenu::Update() {
    // No stored start also gives 0, so SetTeam() has to come before the first update or the break
    // ends straight away.
    const double left = RainBreakClock::SecondsLeft();
    if (left > 0) {
        if (butttonRemainingTime) Say(txtRemainingTime, RainBreakClock::WaitText(left));
        return;
    }
    if (butttonRemainingTime) Say(txtRemainingTime, RainBreakClock::WaitText(0));
    isTimerOver = true;
    EndBreak();
}

void RainStatsMenu::EndBreak() {
    // The director is told before the listeners, and the panel hides last. The stored start is not
    // touched: RainDLS::OnPerformDLS() clears it, or Awake() once it has run out.
    if (matchManager) matchManager->OnRainOver();
    onRainSkipped.Raise();
    Show(false);
}

void RainStatsMenu::Show(bool show) {
    if (show) return CutSceneStage::Wake(*node);
    SetActive(false);
}

void RainStatsMenu::OnSkipRain() {
    // The skip is granted by an advert, and this system has no advert service: say so.
    MiscManager::ShowVideoAd();
    Say(txtSkip, kNoAdvert);
}

void RainStatsMenu::OnSkipRainSuccessful() {
    EndBreak();
}

void RainStatsMenu::Home() {
    MiscManager::PlayButtonClickSound();
    // Put back before the load, so that a speed set during the match is not carried into the next
    // scene.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game

#include "game/match/older_modes/rain_stats_menu.h"

#include <cmath>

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
#include "platform/storage/prefs.h"

namespace game {

REGISTER(RainStatsMenu);

namespace {

using platform::Prefs;

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

std::optional<DateTime> RainStatsMenu::StoredStart() {
    const std::string stored = Prefs::GetString(PREFS_LAST_SAVED_RAIN_TIME);
    if (stored.empty()) return std::nullopt;
    const std::optional<DateTime> start = DateTime::Parse(stored);
    // What cannot be read is no break at all.
    if (!start) Prefs::DeleteKey(PREFS_LAST_SAVED_RAIN_TIME);
    return start;
}

std::string RainStatsMenu::WaitText(double secondsLeft) {
    int minutes = static_cast<int>(std::floor(secondsLeft / 60));
    int seconds = static_cast<int>(std::nearbyint(std::fmod(secondsLeft, 60)));
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return fmt::format("WAIT FOR {:02}:{:02}s", minutes, seconds);
}

void RainStatsMenu::Awake() {
    if (const auto start = StoredStart();
        start && (Time::Utc() - *start).TotalSeconds() >= GameData::RAIN_WAIT_SECS)
        Prefs::DeleteKey(PREFS_LAST_SAVED_RAIN_TIME);
}

double RainStatsMenu::GetRemainingTime() const {
    const auto start = StoredStart();
    return start ? (Time::Utc() - *start).TotalSeconds() : 0;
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
    if (IsRainOver()) Prefs::SetString(PREFS_LAST_SAVED_RAIN_TIME, Time::Utc().ToString());
    if (rainDLS)
        rainDLS->SetTeam(team1CountryName, team1FlagSprite, team1ScoreInfo, team2CountryName,
                         team2FlagSprite, team2ScoreInfo);
}

void RainStatsMenu::Update() {
    const double left = IsRainOver() ? 0 : GameData::RAIN_WAIT_SECS - GetRemainingTime();
    if (left > 0) {
        if (butttonRemainingTime) Say(txtRemainingTime, WaitText(left));
        return;
    }
    if (butttonRemainingTime) Say(txtRemainingTime, WaitText(0));
    isTimerOver = true;
    EndBreak();
}

void RainStatsMenu::EndBreak() {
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
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game

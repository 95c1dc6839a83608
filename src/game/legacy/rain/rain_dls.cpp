/*
 * Fills a rain panel with two teams' names, scores and flags and a target line, and looks after a
 * rain cover spawned from a template. BringRainCover puts the cover out; OnPerformDLS removes it,
 * deletes the stored rain time, brings the ground characters back and hides the panel.
 */
#include "game/legacy/rain/rain_dls.h"

#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/rain/rain_stats_menu.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(RainDLS);

namespace {

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void RainDLS::SetTeam(const std::string& team1CountryName, const Asset<Sprite>& team1FlagSprite,
                      const std::string& team1ScoreInfo, const std::string& team2CountryName,
                      const Asset<Sprite>& team2FlagSprite, const std::string& team2ScoreInfo) {
    Say(team1, team1CountryName);
    Say(team1Score, team1ScoreInfo);
    Say(team2, team2CountryName);
    Say(team2Score, team2ScoreInfo);
    if (team1Flag) team1Flag->SetSprite(team1FlagSprite);
    if (team2Flag) team2Flag->SetSprite(team2FlagSprite);
}

void RainDLS::Show(bool show) {
    if (show) return CutSceneStage::Wake(*node);
    SetActive(false);
}

void RainDLS::SetTargetInfo(const std::string& info) {
    Say(targetInfo, info);
}

void RainDLS::BringRainCover() {
    // RainCover is the spawned copy and rainCover its template. The earlier copy goes first, so
    // repeated calls leave only one; the new one is switched on whatever the template's own state.
    DestroyNow(RainCover);
    RainCover = Instantiate(rainCover, rainCover->Position(), rainCover->Rotation());
    RainCover->SetActive(true);
}

void RainDLS::OnPerformDLS() {
    DestroyNow(RainCover);
    // Drops the reference to the destroyed copy, so that a later BringRainCover does not meet it
    // again.
    RainCover = nullptr;
    platform::Prefs::DeleteKey(RainStatsMenu::PREFS_LAST_SAVED_RAIN_TIME);
    matchManager->ShowAllGroundCharacters();
    Show(false);
}

}  // namespace game

/*
 * Runs the panel that follows the rain: it fills in teams and target, lays a copy of the covers,
 * and on OnPerformDLS() clears up and hides itself. The code that fills in the teams is static, so
 * the rain break's own menu uses it on its labels too.
 */
#include "game/match/older_modes/rain_dls.h"

#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/director/match_manager.h"
#include "game/match/older_modes/rain_break_clock.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace game {

REGISTER(RainDLS);

namespace {

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    // The labels are optional links, so a panel without one just skips that text.
    if (label) label->SetText(std::move(text));
}

}  // namespace

void RainDLS::ShowTeams(const TeamTexts& texts, const std::string& team1CountryName,
                        const Asset<Sprite>& team1FlagSprite, const std::string& team1ScoreInfo,
                        const std::string& team2CountryName, const Asset<Sprite>& team2FlagSprite,
                        const std::string& team2ScoreInfo) {
    Say(texts.team1, team1CountryName);
    Say(texts.team1Score, team1ScoreInfo);
    Say(texts.team2, team2CountryName);
    Say(texts.team2Score, team2ScoreInfo);
    if (texts.team1Flag) texts.team1Flag->SetSprite(team1FlagSprite);
    if (texts.team2Flag) texts.team2Flag->SetSprite(team2FlagSprite);
}

void RainDLS::SetTeam(const std::string& team1CountryName, const Asset<Sprite>& team1FlagSprite,
                      const std::string& team1ScoreInfo, const std::string& team2CountryName,
                      const Asset<Sprite>& team2FlagSprite, const std::string& team2ScoreInfo) {
    // The bundle holds references to this panel's links, not copies, so it is built for the call
    // and not kept.
    ShowTeams({team1, team1Score, team2, team2Score, team1Flag, team2Flag}, team1CountryName,
              team1FlagSprite, team1ScoreInfo, team2CountryName, team2FlagSprite, team2ScoreInfo);
}

void RainDLS::Show(bool show) {
    if (show) return CutSceneStage::Wake(*node);
    SetActive(false);
}

void RainDLS::SetTargetInfo(const std::string& info) {
    Say(targetInfo, info);
}

void RainDLS::BringRainCover() {
    // An earlier copy goes first, so calling this twice still leaves one. `rainCover` is the model
    // and `RainCover` the copy made from it.
    DestroyNow(RainCover);
    RainCover = Instantiate(rainCover, rainCover->Position(), rainCover->Rotation());
    RainCover->SetActive(true);
}

void RainDLS::OnPerformDLS() {
    DestroyNow(RainCover);
    RainCover = nullptr;
    // With the stored start gone, the next BeginUnlessRunning() begins a new break instead of
    // going on with this one.
    RainBreakClock::Clear();
    matchManager->ShowAllGroundCharacters();
    Show(false);
}

}  // namespace game

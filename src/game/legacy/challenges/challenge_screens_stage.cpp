#include "game/legacy/challenges/challenge_screens_stage.h"

#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/challenges/begin_challenge_screen.h"
#include "game/legacy/challenges/challenge_match_end.h"
#include "game/legacy/challenges/end_challenge_screen.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ChallengeScreensStage);

void ChallengeScreensStage::Start() {
    Prepare();
    end->RegisterCallback([self = Ref<ChallengeScreensStage>(this)] {
        if (self) self->ShowStage();
    });
    // The screen before the match first, as a player meets it; the stage's buttons come with its
    // end.
    ShowStagedBegin();
}

void ChallengeScreensStage::ShowStage() {
    GiveEnergyBack();
    stage->SetActive(true);
}

void ChallengeScreensStage::ShowStagedBegin() {
    stage->SetActive(false);
    ShowBegin();
}

void ChallengeScreensStage::ShowEnd(bool success) {
    stage->SetActive(false);
    // Its RESTART plays this challenge, from its squads on, as the challenge's own OK does.
    StoreMatchSettings();
    const int made = success ? runsWon : runsLost;
    end->SetMessage(success ? "SUCCESS" : "FAILED");
    runsLine->SetText(ChallengeMatchEnd::RunsLine(made, target));
    end->SetChallengeRewards(challengeNumber, made, difficulty);
    end->Show(true);
}

void ChallengeScreensStage::ShowOutOfEnergy() {
    using platform::Prefs;
    if (!heldEnergy)
        heldEnergy =
            Prefs::GetInt(EndChallengeScreen::kEnergyKey, EndChallengeScreen::kStartingEnergy);
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 0);
    ShowEnd(false);
}

void ChallengeScreensStage::GiveEnergyBack() {
    if (heldEnergy)
        platform::Prefs::SetInt(EndChallengeScreen::kEnergyKey, *std::exchange(heldEnergy, {}));
}

}  // namespace game

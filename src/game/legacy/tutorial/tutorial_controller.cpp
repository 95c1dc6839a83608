/*
 * Stands between the match and the two tutorials. `Inititalize` picks the one that fits the user's
 * side, and the event methods pass their call on to whatever `Enabled()` returns, dropping it on
 * null. `EnableTutorial` also keeps the toggles of the pause menu and the stored preferences in
 * step.
 */
#include "game/legacy/tutorial/tutorial_controller.h"

#include "engine/ui/toggle.h"
#include "game/legacy/tutorial/batting_tutorial.h"
#include "game/legacy/tutorial/bowling_tutorial.h"
#include "game/match/director/match_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(TutorialController);

// Comes before the other calls, which depend on the choice made here. Both tutorials start
// switched off; bowling goes through `Initialize` because that also registers its radar callback.
// A role other than `Bowling` counts as batting.
void TutorialController::Inititalize(TeamRole playerTeam) {
    enableTutorial = false;
    bowlingTutorial->Initialize(false);
    battingTutorial->tutorialEnabled = false;
    tutorialPlayer = playerTeam == TeamRole::Bowling ? Chosen::Bowling : Chosen::Batting;
}

// Null for `Chosen::None`, so callers have to test it. The tutorial stays owned by the scene
// reference.
ITutorialPlayer* TutorialController::ChosenPlayer() const {
    switch (tutorialPlayer) {
        case Chosen::Batting: return battingTutorial.Get();
        case Chosen::Bowling: return bowlingTutorial.Get();
        case Chosen::None: break;
    }
    return nullptr;
}

void TutorialController::EnableTutorial(bool enable) {
    // A repeated value leaves toggles and preferences untouched.
    if (enable == enableTutorial) return;
    enableTutorial = false;
    if (pauseMenuOnToggle) pauseMenuOnToggle->SetOnSilently(false);
    if (pauseMenuOffToggle) pauseMenuOffToggle->SetOnSilently(true);
    Prefs::SetInt(PREFS_TUTORIALS, 0);
    // Marks only the side being played, so the other side's mark is kept. Without a match manager
    // neither is written.
    if (matchManager && matchManager->IsPlayerTeamBatting()) {
        Prefs::SetInt(PREFS_TUTORIALS_BATTING, 1);
    } else if (matchManager && matchManager->IsPlayerTeamBowling()) {
        Prefs::SetInt(PREFS_TUTORIALS_BOWLING, 1);
    }
    // Asks `ChosenPlayer` and not `Enabled()`: the tutorial has to hear of the change although
    // `enableTutorial` has just been cleared.
    if (ITutorialPlayer* player = ChosenPlayer()) player->EnableTutorial(enable);
}

void TutorialController::StartPlay() {
    if (ITutorialPlayer* player = Enabled()) player->StartPlay();
}

void TutorialController::Reset() {
    if (ITutorialPlayer* player = Enabled()) player->Reset();
}

void TutorialController::PlayerSelectedPitchAndDirection() {
    if (ITutorialPlayer* player = Enabled()) player->PlayerSelectedPitchAndDirection();
}

void TutorialController::PlayerSelectedBallToBowl() {
    if (ITutorialPlayer* player = Enabled()) player->PlayerSelectedBallToBowl();
}

void TutorialController::PlayerSelectedBowlingSpeed() {
    if (ITutorialPlayer* player = Enabled()) player->PlayerSelectedBowlingSpeed();
}

void TutorialController::BowlerStartedBowling() {
    if (ITutorialPlayer* player = Enabled()) player->BowlerStartedBowling();
}

void TutorialController::BallDelivered(Ref<Ball> ball) {
    if (ITutorialPlayer* player = Enabled()) player->BallDelivered(ball);
}

void TutorialController::BallPlayed() {
    if (ITutorialPlayer* player = Enabled()) player->BallPlayed();
}

bool TutorialController::CanBatsmanPlayShot(PlayType playType, float swipeAngle) {
    ITutorialPlayer* player = Enabled();
    // With no tutorial running the shot is allowed. False comes from the batting tutorial, which
    // then plays the shot itself.
    return player ? player->CanBatsmanPlayShot(playType, swipeAngle) : true;
}

}  // namespace game

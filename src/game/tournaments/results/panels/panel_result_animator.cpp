/*
 * Plays the entry steps of a result page and, until the checkpoint is set, also raises the cue for
 * the home button.
 */
#include "game/tournaments/results/panels/panel_result_animator.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/home/home_tutorial_cues.h"
#include "game/offline_modes/tutorial/checkpoints.h"

namespace game {

REGISTER(PanelResult_Animator);

void PanelResult_Animator::Play_Animation() {
    PlaySteps(sequence_ResultPage, this, resultScreen_AnimData);
    if (IsSet(ConversionCheckPoint::MatchMakingFirstTime)) return;
    // The layout is rebuilt before the cue, so the button is in its place when the tutorial copies
    // it.
    ui::RebuildLayout(homeButton->Parent());
    const bool isCoachShown = coachPicture && coachPicture->ActiveInHierarchy();
    HomeTutorialCues::ClickHome.Raise(homeButton, isCoachShown ? coachPicture : nullptr);
    Set(ConversionCheckPoint::MatchMakingFirstTime);
}

}  // namespace game

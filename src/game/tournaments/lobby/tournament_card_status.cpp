/*
 * Sets opacity, greyness and the live marker of a card from one of three states. Show may be
 * called repeatedly: it ends the old pulse before it decides on a new one.
 */
#include "game/tournaments/lobby/tournament_card_status.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

REGISTER(TournamentCardStatus);

void TournamentCardStatus::Show(State state) {
    const float alpha = state == State::Completed ? completedAlpha : 1;
    matchIcon->SetAlpha(alpha);
    title->SetAlpha(alpha);
    matchIcon->SetGrey(state == State::Live ? 0 : state == State::Upcoming ? 0.5f : 1);
    // The pulse loops forever, so it has to be ended here or a second Show(Live) would add another
    // on top.
    tween::Kill(liveImage);
    liveImage->SetActive(state == State::Live);
    if (state == State::Live) PlayLiveAnimation();
}

void TournamentCardStatus::PlayLiveAnimation() {
    liveImage->SetLocalScale({scaleMin, scaleMin, 1});
    tween::Scale(liveImage, {scaleMax, scaleMax, 1}, scaleDuration)
        .Ease(Ease::Linear)
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

void TournamentCardStatus::PlayVibrateAnimation() {
    tween::ShakePosition(node, shakeDuration, kRight * shakeStrength, shakeVibration);
}

}  // namespace game

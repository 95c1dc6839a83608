/*
 * Flashes a set of stars in one looping sequence. Show clears the previous run, shuffles the
 * places and then adds each star's steps at its own startTime. The places are shuffled again after
 * each round.
 */
#include "game/home/motion/attention/twinkle_button_effect.h"

#include "engine/ui/rect.h"

namespace game {

REGISTER(TwinkleButtonEffect);

void TwinkleButtonEffect::Show() {
    Hide();
    ChangePosition();
    _sequence = tween::NewSequence(this);
    // With a duration of 1 and a startTime of 0.5, a star grows until 0.75, turns to its first
    // angles until 1.0 and to its second until 1.5, and shrinks from 1.25 to 1.5.
    const float quarter = duration / 4;
    for (const TwinkleObject& twinkle : twinkleObjects) {
        const auto turnTo = [&](Vec3 degrees) {
            return tween::LocalRotate(twinkle.star, degrees, 2 * quarter, tween::Turn::Full);
        };
        _sequence.Insert(twinkle.startTime, tween::Scale(twinkle.star, twinkle.maxScale, quarter))
            .Insert(twinkle.startTime, turnTo(twinkle.initialRotation))
            .Insert(twinkle.startTime + 2 * quarter, turnTo(twinkle.finalRotation))
            .Insert(twinkle.startTime + 3 * quarter, tween::Scale(twinkle.star, 0.0f, quarter));
    }
    _sequence.AppendInterval(resetDuration).Loops(tween::kForever).OnStepComplete([this] {
        // By now the stars have shrunk to nothing, so the jump to new places is not seen.
        ChangePosition();
    });
}

void TwinkleButtonEffect::Hide() {
    // Killed before the reset, or a running tween could overwrite the zeroed size and angles.
    _sequence.Kill();
    Reset();
}

void TwinkleButtonEffect::Reset() {
    for (const TwinkleObject& twinkle : twinkleObjects) {
        twinkle.star->SetLocalScale(Vec3(0));
        twinkle.star->SetLocalEulerAngles(Vec3(0));
    }
}

void TwinkleButtonEffect::ChangePosition() {
    Random().Shuffle(randomPositions);
    for (size_t i = 0; i < std::min(twinkleObjects.size(), randomPositions.size()); ++i) {
        ui::Rect::Of(twinkleObjects[i].star)->SetAnchoredPosition(randomPositions[i]);
    }
}

}  // namespace game

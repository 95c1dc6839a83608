/*
 * Steps through a list of strokes in one of three ways. Predicting plays each clip and stores the
 * seconds until its contact event, then saves them all after the last. The trials load those times
 * and delay or speed up each swing to meet a bowled ball, so they need an earlier prediction. The
 * contact event drives the prediction and the automatic trial from stroke to stroke, while a
 * manual trial moves on by click and Space.
 */
#include "game/batting/workshop/batsman_trainer.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/stroke_contact.h"
#include "game/batting/workshop/ball_shooter.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"

namespace game {
namespace {

/// Time all but stands at each contact, so that it can be looked at.
constexpr float kFrozenScale = 0.01f, kAutoFreezeSeconds = 0.02f, kManualFreezeSeconds = 0.1f;

}  // namespace

REGISTER(BatsmanTrainer);

void BatsmanTrainer::Start() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    if (action == Action::None || !HasCurrent()) return;
    if (action == Action::Predict) return Measure();
    shotTimings = BatsmanShotAnimationsXML::LoadShotDetails();
    if (action == Action::AutoTrial) {
        Bowl();
        PlayTimed();
    }
}

void BatsmanTrainer::Update() {
    if (action != Action::ManualTrial) return;
    if (input::PointerPressed() && ball && HasCurrent()) {
        PlayTimed();
        ++animationsPointer;
    }
    if (!input::KeyPressed("Space")) return;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    if (HasCurrent()) return Bowl();
    action = Action::None;
}

void BatsmanTrainer::AnimationClipFrame(std::string animationName) {
    // `PlayTimed` may have changed the speed to fit the ball; the follow-through runs at the
    // normal one.
    animator->speed = 1;
    if (action == Action::None) return;
    // The click has already moved the pointer on, so the manual trial must not reach the increment
    // below.
    if (action == Action::ManualTrial) return Freeze(kManualFreezeSeconds, false);

    const bool measuring = action == Action::Predict;
    if (measuring)
        shotTimings[animationName] = static_cast<float>(Time::Now() - animationStartTime);
    ++animationsPointer;
    if (HasCurrent()) return measuring ? Measure() : Freeze(kAutoFreezeSeconds, true);
    if (measuring) BatsmanShotAnimationsXML::SaveShotDetails(shotTimings);
    action = Action::None;
}

void BatsmanTrainer::Measure() {
    animator->PlayFrom(Current().animation);
    animationStartTime = Time::Now();
}

void BatsmanTrainer::Bowl() {
    ballShooter->SetTarget(Current().grabPoint);
    ball = ballShooter->FakeShoot();
    ballShootTime = Time::Now();
}

void BatsmanTrainer::PlayTimed() {
    float flight = 0;
    ball->GetBallTargetPosition(Current().grabPoint, stroke_contact::kSqrSearchRange, flight,
                                lineRenderer);
    // Copied, because a manual trial moves the pointer on before the delayed lambda runs.
    const std::string animation = Current().animation;
    // What counts is the flight that is left: with 0.9 seconds in all and a click 0.2 after the
    // bowl, the swing has 0.7 to reach contact.
    const auto swing = stroke_contact::TimeSwing(
        shotTimings.at(animation), flight - static_cast<float>(Time::Now() - ballShootTime));
    animator->speed = swing.speed;
    Utility::InvokeLater(this, [this, animation] { animator->PlayFrom(animation); }, swing.delay);
}

void BatsmanTrainer::Freeze(float seconds, bool thenGoOn) {
    Time::SetScale(kFrozenScale);
    const auto thaw = [this, thenGoOn] {
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
        if (!thenGoOn) return;
        Bowl();
        PlayTimed();
    };
    Utility::InvokeLater(this, thaw, seconds);
}

}  // namespace game

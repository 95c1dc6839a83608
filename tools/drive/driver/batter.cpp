#include "drive/driver/batter.h"

#include <algorithm>

#include "drive/driver/sight.h"
#include "engine/core/clock.h"
#include "engine/input/input_system.h"
#include "engine/ui/joystick.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/match/director/match_manager.h"

namespace drive {
namespace {

using engine::Vec2;
using game::BattingController;
using game::MatchManager;

constexpr int kStickFinger = 1, kButtonFinger = 2;
/// Long enough for the intro and both players' choice of bowlers.
constexpr float kDeliveryPatience = 120, kOutcomePatience = 90, kFlightSeconds = 5;
/// A ball this far from the stumps' line is played to its own side.
constexpr float kWideLine = 2;
/// A World Cup chase waits for its next batsman to be picked.
constexpr const char* kConfirmBatsman = "CupPicker/Confirm";

engine::input::InputSystem& Input() {
    return engine::World::Get<engine::input::InputSystem>();
}

bool IsMatchOver() {
    return !MatchManager::Instance ||
           MatchManager::Instance->gameStatus == game::GameStatus::GameEnded;
}

bool IsPicking() {
    return engine::FindNode(kConfirmBatsman) && sight::ControlName{kConfirmBatsman}.Find();
}

bool IsBallLive() {
    const auto side = BattingController::instance;
    return side && side->ballDelivered && !side->ballFaced && !side->striker->HasPlayed() &&
           MatchManager::Instance->CurrentState() == game::BallState::BallDelivered;
}

engine::Vec3 BallPosition() {
    return MatchManager::Instance->ball->Position();
}

}  // namespace

bool Batter::AwaitDelivery() {
    const auto hasEnded = [begun = bool(MatchManager::Instance)] { return begun && IsMatchOver(); };
    if (!game.RunUntil([&] { return IsBallLive() || hasEnded() || IsPicking(); },
                       kDeliveryPatience))
        throw Failure("no ball is bowled; " + sight::Summary());
    if (!IsPicking()) return IsBallLive();
    game.RunFor(1);
    Press(kConfirmBatsman, 1);
    game.Step();
    return AwaitDelivery();
}

void Batter::AwaitOutcome() {
    bool putAway = false;
    const auto subscription = MatchManager::OnBallReset.Add([&] { putAway = true; });
    const std::shared_ptr<void> unsubscribe(
        nullptr, [=](void*) { MatchManager::OnBallReset.Remove(subscription); });
    if (!game.RunUntil([&] { return putAway || IsMatchOver() || IsPicking(); }, kOutcomePatience))
        throw Failure("the ball never ends; " + sight::Summary());
}

Batter::Intent Batter::Sensible() {
    const engine::Vec3 striker = BattingController::instance->striker->node->Position();
    const float line =
        MatchManager::Instance->ball->ballPath->GetPointPassingAtZ(striker.z).x - striker.x;
    // The right of the screen is -x.
    const float from = line < -kWideLine ? 170 : 35, to = line > kWideLine ? 190 : 325;
    return {chance.Range(from, to), chance.Range(0, 2) == 0,
            kPerfectZ + chance.Range(-18.0f, 18.0f)};
}

Batter::Intent Batter::Wild() {
    if (chance.Range(0, 8) == 0) return {};
    return {chance.Range(0.0f, 360.0f), chance.Range(0, 2) == 0, chance.Range(-85.0f, 75.0f)};
}

void Batter::Play(const Intent& intent) {
    if (!intent.angle) return;
    const auto stick = engine::ui::Rect::Of(
                           BattingController::instance->battingJoystickController->BattingJoystick)
                           ->ScreenBox();
    const float turn = (*intent.angle - 180) * engine::math::kDegToRad;
    const Vec2 tilted = stick.At(Vec2(0.5f) + Vec2(std::sin(turn), std::cos(turn)) * 0.4f);
    Input().PointerDown(kStickFinger, tilted);
    game.Step();

    // It looks one frame ahead, and presses between the frames at the moment that the ball
    // reaches the z it wants: the game judges a press by when it came, as a window's would be.
    // The picture shows the ball where the fixed steps have taken it.
    float lastZ = BallPosition().z;
    double lastStep = engine::Time::FixedNow(), speed = 0;
    const auto frameScaled = [&] { return game.FrameSeconds() * engine::Time::Scale(); };
    const auto dueAt = [&] {
        return engine::Time::FixedNow() + (intent.pressAtZ - BallPosition().z) / speed;
    };
    const auto isDue = [&] {
        const float z = BallPosition().z;
        const double steps =
            engine::Time::FixedNow() - std::exchange(lastStep, engine::Time::FixedNow());
        if (steps > 0) speed = (z - std::exchange(lastZ, z)) / steps;
        return !IsBallLive() || (speed > 0 && dueAt() <= engine::Time::Now() + frameScaled());
    };
    if (!game.RunUntil(isDue, kFlightSeconds)) throw Failure("the ball does not come");
    // A moment already shown is pressed at as soon as it can be: in this frame.
    const double untilNext = engine::Time::Now() + frameScaled() - dueAt();
    const float early = speed > 0 ? static_cast<float>(std::clamp(untilNext / engine::Time::Scale(),
                                                                  0.0, double(game.FrameSeconds())))
                                  : 0;
    // A ball card may have switched the loft off.
    if (!intent.loft || !Press("LoftButton", 1, early)) Press("StrokeButton", 1, early);
    Input().PointerUp(kStickFinger, tilted);
}

bool Batter::Press(std::string_view control, int frames, float early) {
    const auto found = sight::ControlName{std::string(control)}.Find();
    if (!found) return false;
    Input().SetWaited(early);
    Input().PointerDown(kButtonFinger, found->point);
    Input().SetWaited(0);
    game.Step(frames);
    Input().PointerUp(kButtonFinger, found->point);
    return true;
}

void Batter::Fidget() {
    constexpr std::array kControls{"MoveLeft", "MoveRight", "StrokeButton", "DoubleRunsButton"};
    constexpr float kLongestHold = 0.6f;
    const auto isSet = [] {
        return IsMatchOver() || (BattingController::instance->batsmanReady &&
                                 !BattingController::instance->ballDelivered);
    };
    if (chance.Range(0, 2) == 0 || !game.RunUntil(isSet, kDeliveryPatience) || IsMatchOver())
        return;
    Press(chance.Pick(kControls),
          1 + static_cast<int>(chance.Range(0.0f, kLongestHold) / game.FrameSeconds()));
}

int Batter::Bat(int balls, bool wild) {
    for (int faced = 0; faced < balls; ++faced) {
        if (wild) Fidget();
        if (!AwaitDelivery()) return faced;
        Play(wild ? Wild() : Sensible());
        AwaitOutcome();
    }
    return balls;
}

}  // namespace drive

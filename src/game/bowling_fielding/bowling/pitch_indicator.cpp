/*
 * Moves the marker of the spot where the ball will pitch, in one of two modes set by
 * AutoSelectLocation. In the automatic mode Update lets the marker wander and then runs it to a
 * fixed location; in the manual mode the user drags or nudges it while an arrow swings through the
 * allowed directions. Pressed, Dragged and Released share isActive and lastPointer, and a long
 * enough press or Confirm ends in Select. Update does nothing while selected is set, and
 * AutoSelectLocation clears it.
 */
#include "game/bowling_fielding/bowling/pitch_indicator.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"
#include "game/match/match_mode.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

constexpr float kSpinDegreesASecond = 180;
constexpr float kCallbackDelay = 0.1f;
/// The frame over which a drag's pixels are taken, whatever the frame rate.
constexpr float kDragFrameSeconds = 1.0f / 60;

}  // namespace

REGISTER(PitchIndicator);

Color BallTypePitchPointerColor::Of(BallLength length) const {
    switch (length) {
        case BallLength::Yorker: return YorkerBallPitchIndicatorColor;
        case BallLength::Full: return FullBallPitchIndicatorColor;
        case BallLength::Good: return GoodBallPitchIndicatorColor;
        case BallLength::Short:
        case BallLength::VeryShort: return ShortBallPitchIndicatorColor;
        default: return DefaultPitchIndicatorColor;
    }
}

void PitchIndicator::Start() {
    // A scene with a director of its own has no pot, and so an ordinary pitch.
    const std::string pitchType = !director && IsOnlineMode()
                                      ? text::Lower(DataBankManager::Instance()->Pot().pitch_type)
                                      : "";
    // A type other than green or dry gets the colours of the normal pitch. The colours by length
    // are read from _usingPitch, so this has to be set before Wander runs.
    _usingPitch = pitchType == "green" ? _greenPitch
                  : pitchType == "dry" ? _dryPitch
                                       : _normalPitch;
    SetPitchIndicatorColor(BowlingDifficultyType::CasualBall);
}

void PitchIndicator::ShowIndicator(bool show) {
    ring->SetActive(show);
    visualIndicator->SetActive(show);
}

void PitchIndicator::AutoSelectLocation(bool automatic) {
    autoSelect = automatic;
    selected = fixPitchLocation = false;
    startPointer = true;
    arrowsHolder->SetActive(!automatic);
    if (!automatic) return;
    DrawWanderGoal();
    indicator->SetPosition(randomLocation);
}

void PitchIndicator::SetIndicatorMoving(bool moving) {
    tween::Kill(groundIndicator->node);
    if (moving) {
        tween::Scale(groundIndicator, GROUND_INDICATOR_MOVEMENT_SCALE,
                     GROUND_INDICATOR_SCALE_SPEED);
    } else {
        tween::Scale(groundIndicator, GROUND_INDICATOR_IDLE_SCALE, GROUND_INDICATOR_MARKED_SPEED);
        tween::Rotate(_pitchIndicator, {0, 180, 0}, GROUND_INDICATOR_MARKED_SPEED);
    }
}

void PitchIndicator::SetPitchIndicatorColor(BowlingDifficultyType difficulty) {
    // Relies on the order of the enum: the four types from WicketBall_Bowled on are attacks and
    // turn red, while a tough ball is blue and a casual one green.
    const bool attack = difficulty >= BowlingDifficultyType::WicketBall_Bowled;
    const Color calm = difficulty == BowlingDifficultyType::CasualBall ? GameData::COLOR_GREEN
                                                                       : GameData::COLOR_BLUE;
    groundIndicator->color = _circleSpriteRenderer->color = attack ? GameData::COLOR_RED : calm;
    _circleSpriteRenderer->SetEnabled(!attack);
    if (fireBallSprite) fireBallSprite->SetActive(attack);
}

// Changes colours only; whether the circle or the fire ball shows stays as the other overload left
// it.
void PitchIndicator::SetPitchIndicatorColor(BallLength length) {
    groundIndicator->color = _circleSpriteRenderer->color = _usingPitch.Of(length);
}

void PitchIndicator::SetManualBowlingDirections(std::vector<Direction> allowed) {
    manualBowlingDirections = std::move(allowed);
    // Keeps the index inside the new list: 4 with three directions becomes 2, and an empty list
    // gives 0 rather than -1.
    directionPointer =
        math::Clamp<int>(directionPointer, 0, std::max<int>(manualBowlingDirections.size(), 1) - 1);
}

void PitchIndicator::HideDirectionsOnBowlingMeter() {
    for (const Ref<Node>& mark : directionIndicators_GamePlay) mark->SetActive(false);
}

bool PitchIndicator::MoveMarker(Vec3 goal, float speed) {
    indicator->SetPosition(math::MoveTowards(indicator->Position(), goal, speed * Time::Delta()));
    // The goal counts as reached within one unit, so the marker may stop just short of it.
    return math::SquaredLength(goal - indicator->Position()) < 1;
}

void PitchIndicator::Wander() {
    _pitchIndicator->Rotate({0, kSpinDegreesASecond * Time::Delta(), 0});
    SetPitchIndicatorColor(
        ballLengthIndicator->GetBallLength(indicator->Position(), IsSpin(CurrentBowlingType())));
    if (MoveMarker(randomLocation, WANDER_SPEED)) DrawWanderGoal();
}

void PitchIndicator::Update() {
    if (selected) return;
    // The second test below moves the marker as well as checking it, so a fixed location is
    // approached one step a frame.
    if (autoSelect && !fixPitchLocation) {
        Wander();
    } else if (autoSelect && MoveMarker(pitchLocation, FIX_PITCH_SPEED)) {
        // Set directly and not through Select, so arriving does not call pitchSelectedCallback.
        selected = true;
        startPointer = false;
    }
    if (startPointer && Time::Now() > waitTime) {
        SwingArrow();
        waitTime = Time::Now() + directionIndicatorsTimeGap;
    }
}

void PitchIndicator::SwingArrow() {
    if (manualBowlingDirections.empty()) return;
    const int last = static_cast<int>(manualBowlingDirections.size()) - 1;
    // With three directions the index goes 0, 1, 2, 2, 1, 0, 1: the step past the far end is
    // clamped and shows it twice, while 0 turns the swing at once.
    directionPointer += switchDirection ? -1 : 1;
    if (directionPointer > last) switchDirection = true;
    if (directionPointer <= 0) switchDirection = false;
    directionPointer = std::clamp(directionPointer, 0, last);
    direction = manualBowlingDirections[directionPointer];
    // The marks are indexed by the direction's own value, not its place in the allowed list, so
    // Straight lights mark 2.
    for (int i = 0; i < std::ssize(directionIndicators); ++i)
        directionIndicators[i]->SetActive(i == static_cast<int>(direction));
    HideDirectionsOnBowlingMeter();
}

void PitchIndicator::Pressed() {
    isActive = true;
    pressTime = Time::Now();
    lastPointer = input::PointerPosition();
    ballLengthIndicator->Fade(false);
}

void PitchIndicator::Dragged() {
    if (!isActive) return;
    const Vec2 pointer = input::PointerPosition();
    // The spot goes as far on the screen as the pointer does, along the pitch, which the view
    // foreshortens, as across it.
    const Vec2 last = std::exchange(lastPointer, pointer);
    if (const std::optional<Vec3> to = OnScreenMove(pointer - last)) return PlaceSpot(*to);
    // Without a view: units a pixel, as on a phone that draws 60 frames a second, whatever the
    // frame rate.
    const Vec2 move = (pointer - last) * kDragFrameSeconds * PITCH_SELECTION_TOUCH_SENSITIVITY;
    // Up and down on the screen becomes z. A drag of 60 pixels moves the spot one unit times the
    // sensitivity.
    PlaceSpot(indicator->Position() + Vec3(move.x, 0, move.y));
}

std::optional<Vec3> PitchIndicator::OnScreenMove(Vec2 pixels) const {
    const Ref<Camera> view = Camera::Main();
    if (!view) return std::nullopt;
    // Offsets the spot's own screen position, so it does not jump to the pointer wherever the
    // press began.
    const Vec3 at = view->WorldToScreenPoint(indicator->Position());
    return OnPitchLevel(Vec2(at.x, at.y) + pixels);
}

std::optional<Vec3> PitchIndicator::OnPitchLevel(Vec2 screenPoint) const {
    const Ref<Camera> view = Camera::Main();
    if (!view) return std::nullopt;
    const Ray ray = view->ScreenPointToRay(screenPoint);
    const float level = indicator->Position().y;
    // A ray that does not come down to the pitch, towards the horizon or above it, finds nothing.
    if (ray.direction.y >= -1e-4f) return std::nullopt;
    // From 10 above the level with a direction y of -0.5, the ray meets it after 20.
    const float along = (level - ray.origin.y) / ray.direction.y;
    if (along <= 0) return std::nullopt;
    return ray.origin + ray.direction * along;
}

void PitchIndicator::PlaceSpot(Vec3 point) {
    // Held at the pitch's edge, not dropped there: the spot stops where the pitch does.
    const Bounds pitch = pitchBounds->WorldBounds();
    point.x = std::clamp(point.x, pitch.min.x, pitch.max.x);
    point.z = std::clamp(point.z, pitch.min.z, pitch.max.z);
    indicator->SetPosition(point);
}

void PitchIndicator::NudgeOnScreen(Vec2 pixels) {
    // Across the pitch for the sideways part, along it for the rest: each as far on the screen
    // as asked, so that the arrows move the spot straight up and down the pitch and square
    // across it.
    const Vec3 from = indicator->Position();
    // In perspective a straight move on the screen can shift both x and z, so only x is kept from
    // the sideways part and only z from the other.
    const std::optional<Vec3> across = OnScreenMove({pixels.x, 0});
    const std::optional<Vec3> along = OnScreenMove({0, pixels.y});
    if (!across || !along) {
        return Nudge(Vec3(pixels.x, 0, pixels.y) * kDragFrameSeconds *
                     PITCH_SELECTION_TOUCH_SENSITIVITY);
    }
    PlaceSpot({across->x, from.y, along->z});
    ballLengthIndicator->Fade(false);
}

BowlingType PitchIndicator::CurrentBowlingType() const {
    if (director) return director->CurrentBowlingType();
    return _bowlingController->GetBowlingType();
}

void PitchIndicator::Nudge(Vec3 offset) {
    PlaceSpot(indicator->Position() + offset);
    ballLengthIndicator->Fade(false);
}

void PitchIndicator::Confirm() {
    // Asks for no least press time, unlike Released, but does nothing in the automatic mode or
    // after a selection.
    if (autoSelect || selected) return;
    ballLengthIndicator->Fade(true);
    Select();
}

void PitchIndicator::Released() {
    // Clears isActive in the same step, so a release without a press, or a second release, does
    // nothing.
    if (!std::exchange(isActive, false)) return;
    ballLengthIndicator->Fade(true);
    // A press no longer than the minimum time may move the spot but selects nothing, so the user
    // can press again.
    if (Time::Now() - pressTime <= PITCH_SELECTION_MIN_TIME) return;
    Select();
}

void PitchIndicator::Select() {
    // Set before the delay so that Update stops the arrow and the direction stays as chosen; the
    // position and the callback are read only when the delay ends.
    selected = true;
    startPointer = false;
    Utility::InvokeLater(
        this,
        [this] {
            if (pitchSelectedCallback) pitchSelectedCallback(indicator->Position(), direction);
        },
        kCallbackDelay);
}

}  // namespace game

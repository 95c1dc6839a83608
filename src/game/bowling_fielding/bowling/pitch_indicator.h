#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_director.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BallLengthIndicator;
class BowlingController;
class BowlingSideController;

/// The marker's colours on one type of pitch.
struct BallTypePitchPointerColor {
    Color ShortBallPitchIndicatorColor, FullBallPitchIndicatorColor, YorkerBallPitchIndicatorColor,
        GoodBallPitchIndicatorColor, DefaultPitchIndicatorColor;

    Color Of(BallLength length) const;

    REFLECT(BallTypePitchPointerColor, ShortBallPitchIndicatorColor, FullBallPitchIndicatorColor,
            YorkerBallPitchIndicatorColor, GoodBallPitchIndicatorColor, DefaultPitchIndicatorColor);
};

/// The spot on the pitch. For the computer it wanders and then slides to where the ball will land;
/// a user who bowls drags it, while an arrow swings across the lines.
class PitchIndicator : public Behaviour {
public:
    using Direction = BowlingDirection;
    using PITCH_AND_DIRECTION_SELECTED_CALLBACK = std::function<void(Vec3, Direction)>;

    /// Units a second.
    static constexpr float WANDER_SPEED = 30, FIX_PITCH_SPEED = 100;
    static constexpr float PITCH_SELECTION_TOUCH_SENSITIVITY = 7, PITCH_SELECTION_MIN_TIME = 0.5f;
    static constexpr float GROUND_INDICATOR_IDLE_SCALE = 1.5f, GROUND_INDICATOR_MOVEMENT_SCALE = 2;
    /// Seconds.
    static constexpr float GROUND_INDICATOR_SCALE_SPEED = 3, GROUND_INDICATOR_MARKED_SPEED = 0.5f;

    void Enable(bool enable) { SetActive(enable); }
    void EnableIndicator(bool enable) { indicator->SetActive(enable); }
    void ShowIndicator(bool show);
    /// True for the computer, false for the user.
    void AutoSelectLocation(bool automatic);
    void SetLocation(Vec3 point) { pitchLocation = point; }
    Vec3 GetPicthPointLocation() const { return pitchLocation; }
    void FixPitchLocation() { fixPitchLocation = true; }
    void ResetPitch() { fixPitchLocation = false; }
    void SetIndicatorMoving(bool moving);
    void SetPitchIndicatorColor(BowlingDifficultyType difficulty);
    void SetPitchIndicatorColor(BallLength length);
    void SetManualBowlingDirections(std::vector<Direction> allowed);
    void HideDirectionsOnBowlingMeter();
    void SetPitchSelectedCallback(PITCH_AND_DIRECTION_SELECTED_CALLBACK callback) {
        pitchSelectedCallback = std::move(callback);
    }
    /// The side of the stumps that the bowler runs in from, set by whoever bowls.
    void SetBowlingSide(Ref<BowlingSideController> controller) {
        bowlingSideController = controller;
    }
    OptionalRef<BowlingSideController> GetBowlingSide() const { return bowlingSideController; }
    /// A finger is on it.
    bool IsActive() const { return isActive; }

    void Pressed();
    void Dragged();
    void Released();
    /// For keys and the gamepad: moves the spot by that much, within the pitch.
    void Nudge(Vec3 offset);
    /// For keys and the gamepad: moves the spot that many pixels across the screen, so that it
    /// goes as far along the pitch as across it for the same press.
    void NudgeOnScreen(Vec2 pixels);
    /// For keys and the gamepad: takes the spot and line as they are.
    void Confirm();
    /// Where the spot is now.
    Vec3 SpotPosition() const { return indicator->Position(); }
    bool IsChoosing() const { return !autoSelect && !selected && node->ActiveInHierarchy(); }

private:
    void Start() override;
    void Update() override;
    void Wander();
    void SwingArrow();
    void DrawWanderGoal() { randomLocation = Random().Pick(randomLocations)->Position(); }
    /// Returns whether the marker has arrived.
    bool MoveMarker(Vec3 goal, float speed);
    /// The point of the spot's level under that screen point, by the camera that shows it.
    std::optional<Vec3> OnPitchLevel(Vec2 screenPoint) const;
    /// The point of the spot's level that many pixels across the screen from the spot.
    std::optional<Vec3> OnScreenMove(Vec2 pixels) const;
    /// Moves the spot there, kept on the pitch.
    void PlaceSpot(Vec3 point);
    BowlingType CurrentBowlingType() const;
    void Select();

    Ref<Node> indicator, _pitchIndicator, visualIndicator, ring, arrowsHolder;
    Ref<SpriteRenderer> groundIndicator, _circleSpriteRenderer;
    OptionalRef<Node> fireBallSprite;
    /// By `Direction`.
    std::vector<Ref<Node>> directionIndicators, directionIndicators_GamePlay;
    float directionIndicatorsTimeGap = 0.35f;
    std::vector<Ref<Node>> randomLocations;
    Ref<Collider> pitchBounds;
    Ref<BallLengthIndicator> ballLengthIndicator;
    /// The live match's, or the director of a scene without one.
    OptionalRef<BowlingController> _bowlingController;
    OptionalRef<BowlingDirector> director;
    OptionalRef<BowlingSideController> bowlingSideController;
    BallTypePitchPointerColor _normalPitch, _greenPitch, _dryPitch, _usingPitch;

    Vec3 randomLocation, pitchLocation;
    Vec2 lastPointer;
    bool fixPitchLocation = false, autoSelect = false, selected = false, isActive = false;
    bool startPointer = false, switchDirection = false;
    double pressTime = 0, waitTime = 0;
    PITCH_AND_DIRECTION_SELECTED_CALLBACK pitchSelectedCallback;
    Direction direction = Direction::Straight;
    int directionPointer = 0;
    std::vector<Direction> manualBowlingDirections;

    REFLECT(PitchIndicator, indicator, _pitchIndicator, visualIndicator, ring, arrowsHolder,
            groundIndicator, _circleSpriteRenderer, fireBallSprite, directionIndicators,
            directionIndicators_GamePlay, directionIndicatorsTimeGap, randomLocations, pitchBounds,
            ballLengthIndicator, _bowlingController, director, _normalPitch, _greenPitch, _dryPitch,
            Pressed, Dragged, Released);
};

}  // namespace game

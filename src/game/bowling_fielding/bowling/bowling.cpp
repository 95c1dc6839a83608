/*
 * Picks where a delivery should pitch and sends the ball there along a BallPath. Speed and
 * variation are set first, a target getter supplies the pitch target, and Bowl then adds swing,
 * adjusts the end point for the striker and starts the ball. Getters that go through Choose yield
 * to a forced target, while the bowling controller's off-side and leg-side counts steer the swing
 * and spin choices.
 */
#include "game/bowling_fielding/bowling/bowling.h"

#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/foundation/config/game_data.h"

namespace game {

namespace {

constexpr float kComputerSpeedShare = 0.95f;
/// A short ball climbs this much higher than the keeper's table has it.
constexpr float kShortBallRise = 10;
/// A ball ends no farther down the leg side than this.
constexpr float kLegSideLimit = 3;
constexpr float kSwing = 5;
constexpr int kTutorialBalls = 3;

/// Six times in ten.
bool DrawStockBall() {
    return Random().Range(0, 10) <= 5;
}

// In-swing from a right arm and out-swing from a left arm bend the same way, so they share a sign.
// A variation not listed gets 0, which SetSwing takes as no swing.
float SwingOf(BallVariation variation) {
    using enum BallVariation;
    switch (variation) {
        case RightArm_Fast_InSwing:
        case LeftArm_Fast_OutSwing:
        case RightArm_MedFast_InSwing:
        case LeftArm_MedFast_OutSwing: return -kSwing;
        case RightArm_Fast_OutSwing:
        case LeftArm_Fast_InSwing:
        case RightArm_MedFast_OutSwing:
        case LeftArm_MedFast_InSwing: return kSwing;
        default: return 0;
    }
}

}  // namespace

REGISTER(Bowling);

BallLength Bowling::StrikerBallLength() const {
    return strikerSource ? strikerSource->StrikerBallLength() : battingController->ballLength;
}

bool Bowling::IsStrikerLeftHanded() const {
    return strikerSource ? strikerSource->IsStrikerLeftHanded()
                         : battingController->striker->isLeftHand;
}

bool Bowling::IsComputerBowling() const {
    return director ? director->IsComputerBowling() : bowlingController->IsAIBowling();
}

// When two entries name the same variation, the first one wins and the later one is ignored.
void Bowling::Initialize() {
    optionDirectionList.clear();
    for (const BowlingDirections& entry : directions) {
        if (!optionDirectionList.contains(entry.option))
            optionDirectionList[entry.option] = entry.directions;
    }
}

std::vector<BallVariation> Bowling::GetBowlingOptions() const {
    std::vector<BallVariation> options;
    for (const auto& entry : optionDirectionList) options.push_back(entry.first);
    return options;
}

// The selected variation must be in the map that Initialize fills. The reference lasts only until
// Initialize clears that map again.
const std::vector<BowlingDirection>& Bowling::GetDirections() const {
    return optionDirectionList.at(selectedBowlingOption);
}

// With speeds from 1 to 2, a ratio of 0.5 gives 1.5, then 1.425 after the share, and a percentage
// of 0.7125. SetSpeedRatio alone leaves the percentage as it was.
void Bowling::SetSpeedRatio_FYRLive(float ratio) {
    SetSpeedRatio(ratio);
    speed *= kComputerSpeedShare;
    speedPercentage = speed / maxSpeed;
}

Ref<PitchTarget> Bowling::Choose(const Pool& pool) const {
    if (overrideBowlingPitchPoint) return forcePitchTarget;
    return Random().Pick(pool);
}

Ref<PitchTarget> Bowling::GetBouncerPitchTarget() const {
    return Choose(bouncerPitchTargets.empty() ? randomPitchTargets : bouncerPitchTargets);
}

Ref<PitchTarget> Bowling::GetSwingBowlingTarget() {
    // Tested before the tutorial, so a forced ball does not use up a lesson.
    if (overrideBowlingPitchPoint) return forcePitchTarget;
    if (GameData::isGamePlay_FTUE && iBallCountForFTUE < kTutorialBalls) {
        const Pool& lessons = IsStrikerLeftHanded() ? ftue_LeftHandPitch : ftue_RightHandPitch;
        return lessons.at(iBallCountForFTUE++);
    }
    // A stock draw goes to the leg side once three off-side balls are counted; the other draw goes
    // there until three leg-side balls are. With counts of 3 off and 0 leg, both draws choose leg.
    const bool legSide = DrawStockBall() ? bowlingController->offSideBallCount > 2
                                         : bowlingController->legSideBallCount <= 2;
    return Choose(legSide ? randomLegsidePitchTargets : randomOffsidePitchTargets);
}

Ref<PitchTarget> Bowling::SpinTarget(const Pool& ordinary, const Pool& special) const {
    if (ordinary.empty()) return GetRandomPitchTarget();
    // A stock draw keeps to the ordinary pool up to an off-side count of 3 and turns special at 4.
    // The other draw is special until the leg-side count reaches 2.
    const bool stock = DrawStockBall() ? bowlingController->offSideBallCount <= 3
                                       : bowlingController->legSideBallCount > 1;
    return Choose(stock ? ordinary : special);
}

Ref<PitchTarget> Bowling::GetOffSpinBowlingTarget() const {
    return SpinTarget(OffSpinRandomPitchTargets, OffSpinSpecialPitchTargets);
}

Ref<PitchTarget> Bowling::GetLegSpinBowlingTarget() const {
    return SpinTarget(LegSpinRandomPitchTargets, LegSpinSpecialPitchTargets);
}

// The three outfield catch getters draw straight from their pools, so a forced target does not
// change them.
Ref<PitchTarget> Bowling::GetWicket_OFOffsideCatch_PitchTarget() const {
    return Random().Pick(ofCatchOffSidePitchTargets);
}

Ref<PitchTarget> Bowling::GetWicket_OFLegsideCatch_PitchTarget() const {
    return Random().Pick(ofCatchLegSidePitchTargets);
}

Ref<PitchTarget> Bowling::GetWicket_OFStraightCatch_PitchTarget() const {
    return Random().Pick(ofCatchStraightPitchTargets);
}

void Bowling::SetSwing() {
    const bool straight = IsSpin(bowlingType) || IsComputerBowling();
    ballpath->swingAmount = straight ? 0 : SwingOf(selectedBowlingOption);
    ballpath->swing = ballpath->swingAmount != 0;
}

void Bowling::Bowl(Ref<Ball> ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint) {
    Bowl(ball, pitchPoint, catchPoint, ballpath);
}

void Bowling::Bowl(Ref<Ball> ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint,
                   Ref<BallPath> path) {
    // The path is swapped in before SetSwing, which writes to whatever ballpath holds; otherwise
    // the swing would land on the match's own path.
    const Ref<BallPath> own = std::exchange(ballpath, path);
    const Vec3 lastPitch = pitch;
    const Ref<CatchPoint> lastTarget = target;
    pitch = pitchPoint;
    target = catchPoint;
    SetSwing();

    Vec3 end = target->node->Position();
    if (StrikerBallLength() == BallLength::Short) end.y += kShortBallRise;
    // The leg side is positive x for a right-hander and negative for a left-hander, so an x of 4
    // becomes 3 for the first and stays 4 for the second.
    end.x =
        IsStrikerLeftHanded() ? std::max(end.x, -kLegSideLimit) : std::min(end.x, kLegSideLimit);
    log::Info("BallLengthBefore Pitch {}    ({}, {}, {})", enums::Name(StrikerBallLength()), end.x,
              end.y, end.z);

    // The path starts where the ball is now, so the caller must have it at the release point
    // already.
    ballpath->SetBallBeginPos(ball->node->Position());
    ballpath->SetWaypoint(0, pitch);
    ballpath->SetWaypoint(1, end);
    ballpath->SetConstantSpeed(speed);
    ball->FollowBallPath(ballpath, PlayerType::Bowler, ballpath->BallOrigin(), false);
    if (path == own) return;
    // The last delivery is still the match's own.
    ballpath = own;
    pitch = lastPitch;
    target = lastTarget;
}

}  // namespace game

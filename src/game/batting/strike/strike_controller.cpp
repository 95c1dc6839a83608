/*
 * Gathers the ball paths under a parent node, sends the ball along a chosen one and records each
 * stroke. Awake collects the paths and Start measures their directions from the striker. For each
 * ball, Ready clears the previous state, ThrowBall notes the stroke and its destination, NoteReach
 * marks where the ball was stopped, and SetBallComplete joins these into one entry of strikeInfos.
 */
#include "game/batting/strike/strike_controller.h"

#include "engine/ui/label.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/ball/shot_destination_holder.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/match/indicators/shot_indicator.h"
#include "game/match/stumps/stump_controller.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(StrikeController);

void StrikeController::Awake() {
    for (const auto& child : ShotDestinationParent->Children()) {
        if (const Ref<BallPath> path = child->Get<BallPath>()) HitBallPaths.push_back(path);
    }
}

void StrikeController::Start() {
    // Needs the list that Awake fills. The angles are taken once, so turning a path later does not
    // change them.
    for (const auto& path : HitBallPaths)
        FixedDestinationAngles.push_back(
            FieldingGaps::Angle360(strikerPos->Position(), path->GetLastWaypointPosition()));
}

void StrikeController::Ready() {
    // The exchange empties the loan as it reads it, so calling Ready again does not move the
    // waypoint a second time.
    if (const auto [end, home] = std::exchange(borrowedEnd, {}); end)
        end->node->SetLocalPosition(home);
    ballPlayed = false;
    ballMaxReachPoint.reset();
    currentBallpath = nullptr;
    currentBallpathAngle = 0;
    currentOutcome = outcome = 0;
}

void StrikeController::ThrowBall(Ball& ball, Vec3 strikePosition, float shotAngle,
                                 Ref<BallPath> path) {
    currentBallpath = path;
    // A held ball is not thrown: currentBallpath is already set, but the stumps and the notes of
    // the last stroke stay untouched.
    if (ball.holded) return;
    // Whatever its path passes through, and however it is thrown back, he is not bowled by it.
    battingController->stumpController->upperStump->EnableCollider(false);
    lastStrikePosition = strikePosition;
    lastShotAngle = shotAngle;
    ball.FollowBallPath(path, PlayerType::Batsman, strikePosition, true);
    lastBallDestination = {path->GetLastWaypointPosition(), path->waypointsReachTime};
}

void StrikeController::PlaySpecialBallpath(Ref<Ball> ball, BallpathType type, Vec3 startPos) {
    // Without a path of this type the ball is not thrown, yet the fielders are still told to leave
    // it.
    if (const Ref<BallPath> path = GetSpecialBallPath(type)) ThrowBall(*ball, startPos, 0, path);
    battingController->fielderController->UnAttendBall();
}

void StrikeController::NoteReach(const Ball& ball) {
    // Only the first point counts until Ready clears it; a later call for the same ball changes
    // nothing.
    if (!ballMaxReachPoint) ballMaxReachPoint = ball.Position();
}

void StrikeController::SetBallComplete(int runs) {
    // Nothing is recorded for a ball that was not played. If no reach was noted, the end of the
    // path stands in for it.
    if (ballPlayed)
        strikeInfos.push_back({lastStrikePosition, lastBallDestination, runs,
                               ballMaxReachPoint.value_or(lastBallDestination.position)});
}

Ref<BallPath> StrikeController::FYRLive_GetBallPathForAngle(BallpathType type,
                                                            BallShotType shotType) const {
    // For these two types the shot type is ignored, so a path matches whichever one it carries.
    const bool anyShot =
        type == BallpathType::FielderCatch || type == BallpathType::CatchCelebration;
    std::vector<Ref<BallPath>> candidates;
    for (const auto& path : HitBallPaths) {
        if (path->ballPathType == type && (anyShot || path->ballPathShotType == shotType))
            candidates.push_back(path);
    }
    log::Info("FYRLive_GetBallPathForAngle type = {} shotType = {}", enums::Name(type),
              enums::Name(shotType));
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

Ref<BallPath> StrikeController::GetSpecialBallPath(BallpathType type) const {
    const auto found = std::ranges::find_if(
        HitBallPaths, [type](const auto& path) { return path->ballPathType == type; });
    return found == HitBallPaths.end() ? nullptr : *found;
}

void StrikeController::RotateBallPath(float shotAngle, BallPath& target) {
    // The paths are turned half a circle from the shot angle: 90 degrees gives a yaw of 270.
    target.node->SetLocalEulerAngles({0, shotAngle + 180, 0});
}

std::vector<Vec3> StrikeController::PathEnds(BallpathType type, BallShotType shotType,
                                             float shotAngle) const {
    std::vector<Vec3> ends;
    for (const auto& path : HitBallPaths) {
        if (path->ballPathType != type || path->ballPathShotType != shotType) continue;
        // The end point can only be read with the path actually turned, so the rotation is saved
        // here and put back before the next path is tried.
        const Quat turned = path->node->LocalRotation();
        RotateBallPath(shotAngle, *path);
        ends.push_back(path->GetLastWaypointPosition());
        path->node->SetLocalRotation(turned);
    }
    return ends;
}

Ref<BallPath> StrikeController::GetTarget(Result result, const std::vector<ResultTarget>& targets) {
    const auto found = std::ranges::find(targets, result, &ResultTarget::result);
    // Only the first entry for the result is looked at; if it has no targets the answer is null.
    return found == targets.end() || found->targets.empty() ? nullptr
                                                            : Random().Pick(found->targets);
}

float StrikeController::GetInfluencedShotAngle(float shotAngle) const {
    if (FixedDestinationAngles.empty()) return shotAngle;
    // Fractions are cut off for the comparison only. With directions 90.7 and 120.2, a shot at 91
    // is 1 and 29 away, and 90.7 is returned whole.
    return std::ranges::min(FixedDestinationAngles, {}, [shotAngle](float angle) {
        return std::abs(std::trunc(angle) - shotAngle);
    });
}

bool StrikeController::IsTutorialEnabled() {
    const DataBankManager& store = *DataBankManager::Instance();
    return store.GetCurrentGameMode() == GameMode::PlayStore &&
           store.User().nonVrdStats.totalMatches < 2;
}

void StrikeController::UpdateOutcome(int value) {
    outcome = value;
    if (txtTargetRun) txtTargetRun->SetText(std::to_string(value));
}

void StrikeController::ToggleTargetOutcome() {
    constexpr std::array kOutcomes{0, 1, 2, 4, 6, -1};
    // The pointer starts at 0 and moves before it is used, so the first step gives 1 rather than
    // 0; after -1 it wraps round to 0.
    pointer = (pointer + 1) % static_cast<int>(kOutcomes.size());
    UpdateOutcome(kOutcomes[pointer]);
}

}  // namespace game

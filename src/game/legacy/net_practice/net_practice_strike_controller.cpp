/*
 * Turns a stroke into a result and, where a path is listed for that result, sends the ball along
 * it. HandleBall shows the timing, looks the result up, picks a path through GetTarget and hands
 * it to ThrowBall. Start must run before Ready, since it saves the rotation that Ready restores,
 * and Ready clears the flag that BallWasPlayed reports.
 */
#include "game/legacy/net_practice/net_practice_strike_controller.h"

#include "game/batting/ball/ball_path.h"
#include "game/batting/strike/batting_conseqence_parcer.h"
#include "game/match/indicators/shot_indicator.h"

namespace game {

REGISTER(NetPracticeStrikeController);

void NetPracticeStrikeController::Start() {
    battingConsequenceParcer->Initialize();
    calculatedTarget = {};
    originRotation = origin->LocalRotation();
}

void NetPracticeStrikeController::Ready() {
    ballPlayed = false;
    origin->SetLocalRotation(originRotation);
}

StrikeResult NetPracticeStrikeController::HandleBall(Ref<Ball> ball, Vec3 hitPosition,
                                                     float shotAngle, BowlingType bowlingType,
                                                     BallLength ballLength, PlayType playType,
                                                     bool isLoft, ActionTime grade) {
    shotIndicator->ShowIndicator(grade, false);
    // Ends here without a lookup: the ball is left alone and ballPlayed is not set, though the
    // indicator has been shown.
    if (grade == ActionTime::TooLate) return StrikeResult::bp_none;
    // TooEarly is looked up as Early. The indicator got the grade as it came, while the log prints
    // the changed one.
    if (grade == ActionTime::TooEarly) grade = ActionTime::Early;
    // The table takes the swipe as it was made, also for a left-hander.
    const StrikeResult result = battingConsequenceParcer->GetStrikeResult(
        bowlingType, shotAngle, isLoft, ballLength, grade);
    const Ref<BallPath> path = GetTarget(result);
    if (printConsequence) {
        log::Info(
            "Net practice stroke: angle {} bowling {} shot {} loft {} length {} timing {} "
            "result {} path {}",
            shotAngle, enums::Name(bowlingType), enums::Name(playType), isLoft,
            enums::Name(ballLength), enums::Name(grade), enums::Name(result),
            path ? path->node->name : "Not Given!");
    }
    if (path) {
        ballPlayed = true;
        ThrowBall(ball, hitPosition, shotAngle, path);
    }
    return result;
}

Ref<BallPath> NetPracticeStrikeController::GetTarget(StrikeResult result) const {
    // The first row with the result decides, so an empty one hides later rows for the same result.
    for (const ResultTarget& row : resultTargets) {
        if (row.result != result) continue;
        return row.targets.empty() ? nullptr : Random().Pick(row.targets);
    }
    return nullptr;
}

// The path must be set. A shotAngle of 0 gives a yaw of 180, which turns the path from -z to +z;
// 30 gives 210.
void NetPracticeStrikeController::ThrowBall(Ref<Ball> ball, Vec3 strikePosition, float shotAngle,
                                            Ref<BallPath> path) {
    ball->groundPitchCount = 0;
    // The paths run towards -z from the striker until they are turned to the shot.
    path->node->SetLocalEulerAngles({0, shotAngle + 180, 0});
    ball->FollowBallPath(path, PlayerType::Batsman, strikePosition, true);
}

}  // namespace game

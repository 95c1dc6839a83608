/*
 * Chooses and times strokes for the computer. When the bowler has decided on a ball that the stump
 * controller accepts, PlayShot draws a random shot and starts the Shot routine. That routine first
 * steps the batsman across if the line is too wide of the shot's grab point, then polls the timing
 * each frame and plays through the same batsman calls that a user's stroke reaches. Reset must run
 * between balls to end a routine still waiting.
 */
#include "game/legacy/net_practice/net_practice_ai_batsman.h"

#include "game/batting/ball/ball.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/legacy/net_practice/net_practice_batsman.h"
#include "game/legacy/net_practice/net_practice_stump_controller.h"

namespace game {

namespace {

/// One lofted shot in this many.
constexpr int kLoftChance = 5;

}  // namespace

REGISTER(NetPracticeAIBatsman);

float NetPracticeAIBatsman::AngleFrom(Vec3 from, Vec3 direction, Vec3 point) {
    const Vec3 offset = point - from;
    // A zero vector has no direction to normalise, so the point counts as lying on the line.
    if (math::SquaredLength(direction) == 0 || math::SquaredLength(offset) == 0) return 0;
    const float cosine = math::Dot(math::Normalized(direction), math::Normalized(offset));
    // Rounding can carry the cosine of nearly parallel vectors just past 1, where acos gives NaN.
    return std::acos(math::Clamp(cosine, -1.0f, 1.0f)) * math::kRadToDeg;
}

void NetPracticeAIBatsman::Start() {}

void NetPracticeAIBatsman::Reset() {
    // Always, and not only while he bats: a routine left over from a ball that he was playing
    // would play a perfect shot for the user at the next.
    ballDelivered = false;
    shotRoutine.Stop();
}

void NetPracticeAIBatsman::BallDelivered(bool) {
    ballDelivered = true;
}

void NetPracticeAIBatsman::BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitch,
                                                              Ref<CatchPoint> target,
                                                              BallLength length) {
    if (!enableAutoPlay) return;
    // Stored before PlayShot, because the Shot routine reads it on later frames.
    ball = delivered;
    const Vec3 end = target->node->Position();
    if (stumpController->IsRightBall(pitch, end)) PlayShot(pitch, end, length, 0);
}

void NetPracticeAIBatsman::PlayShot(Vec3 pitch, Vec3 target, BallLength, int) {
    if (!enableAutoPlay) return;
    const float angle = Random().Range(0.0f, 360.0f);
    const bool lofted = Random().Range(0, kLoftChance) == 0;
    // The ball's length reaches this choice through battingController, which stores it before it
    // passes the ball on, and not through the parameter.
    const PlayType playType = battingController->GetPlayType(angle, lofted, batsman->IsLeftHand());
    const PlayProperty* property = GetPlayProperty(playType);
    if (!property) {
        log::Error("Error: Unable to find suitable playtypes");
        return;
    }
    // Two routines at once would both move the batsman and both try to play.
    shotRoutine.Stop();
    shotRoutine = StartRoutine(Shot(pitch, target, playType, property->hitTrigger->GrabPoint(),
                                    angle, ActionTime::Perfect));
}

Routine NetPracticeAIBatsman::Shot(Vec3 pitch, Vec3 target, PlayType playType, Ref<Node> grabPoint,
                                   float angle, ActionTime grade) {
    // The angle is taken at the pitch, looking towards the target, while the pitch is still in
    // front of the grab point. Otherwise it is taken at the target, looking back towards the
    // pitch.
    const bool inFront = math::Dot(grabPoint->Forward(), pitch - grabPoint->Position()) > 0;
    const Vec3 from = inFront ? pitch : target;
    const Vec3 line = inFront ? target - pitch : pitch - target;
    const auto angleOf = [&](Vec3 point) { return AngleFrom(from, line, point); };

    float current = angleOf(grabPoint->Position());
    if (current > MIN_PLAYABLE_ANGLE) {
        const Vec3 right = grabPoint->Right();
        std::optional<SwipeTouch> step;
        // Tries the grab point one unit to either side. Right is tested by subtracting the right
        // vector because the batsman's Shuffle moves him against it for SwipeTouch::Right. If
        // neither side lowers the angle he stays where he is.
        if (angleOf(grabPoint->Position() - right) < current) {
            step = SwipeTouch::Right;
        } else if (angleOf(grabPoint->Position() + right) < current) {
            step = SwipeTouch::Left;
        }
        if (step) {
            batsman->Move(SwipeTouch::Begin);
            batsman->Move(*step);
            while (true) {
                // Move only records the direction and starts a clip; the position changes in the
                // batsman's Update, so the angle is worth reading again only after a frame.
                co_await NextFrame();
                // He stops once the step no longer brings him nearer the line: at the end of
                // his reach, or when the ball is on its way and he stands still, the angle stays.
                const float now = angleOf(grabPoint->Position());
                if (now >= current) break;
                current = now;
            }
            batsman->Move(SwipeTouch::End);
        }
    }
    // The grade changes as the ball comes closer, so this waits through TooEarly, Early and Good
    // for the wanted one. Once the ball is behind the grab point the grade is TooLate, and the
    // routine ends without a stroke.
    while (true) {
        const ActionTime now = batsman->GetActionTime(grabPoint, *ball);
        if (now == grade) {
            batsman->PlayShot(playType, angle);
            co_return;
        }
        if (now == ActionTime::TooLate) co_return;
        co_await NextFrame();
    }
}

const NetPracticeAIBatsman::PlayProperty* NetPracticeAIBatsman::GetPlayProperty(
    PlayType playType) const {
    return batsman->FindPlayProperty(playType);
}

StrikeResult NetPracticeAIBatsman::RandomResults(const std::vector<StrikeResult>& results) const {
    // An empty list has nothing to pick from, and bp_none stands for that.
    return results.empty() ? StrikeResult::bp_none : Random().Pick(results);
}

}  // namespace game

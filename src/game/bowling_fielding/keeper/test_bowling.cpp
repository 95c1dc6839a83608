/*
 * Bowls test balls at the keeper's catch points. SetupBallLength gathers the points of one length,
 * sorts them by their side of the aim line and stores one for each direction slot that gets one.
 * Bowl then reads that map, bends the path to the chosen point, throws the ball and tells
 * whichever keepers are present when to take it. Setup must therefore run before Bowl, as test
 * does, and the length names must be filled before either.
 */
#include "game/bowling_fielding/keeper/test_bowling.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/ball/ball_waypoint_target.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/bowling_fielding/keeper/keeper_tester.h"
#include "game/foundation/util/utility.h"

namespace game {

namespace {

using Directions = TestBowling::Directions;

/// Counted from 0: the point that the ball is aimed at, and the one where the keepers take it.
constexpr int kAimWaypoint = 1, kCatchWaypoint = 2;

// The two enums are matched name by name because their orders differ, so a cast between them would
// pick the wrong line.
Directions LineOf(BowlingDirection slot) {
    switch (slot) {
        case BowlingDirection::Left_2: return Directions::Left_2;
        case BowlingDirection::Left_1: return Directions::Left_1;
        case BowlingDirection::Straight: return Directions::Straight;
        case BowlingDirection::Right_1: return Directions::Right_1;
        case BowlingDirection::Right_2: return Directions::Right_2;
    }
    return Directions::Straight;
}

}  // namespace

REGISTER(TestBowling);

void TestBowling::Start() {
    initializeBallLength();
    ShowChoice();
}

void TestBowling::SetLength(int length) {
    ballLength = static_cast<BallLength>(length);
    ShowChoice();
}

void TestBowling::SetDirection(int direction) {
    bowlingDirection = static_cast<Directions>(direction);
    ShowChoice();
}

void TestBowling::ShowChoice() {
    // The label is optional, and the bench bowls the same without it.
    if (!choiceText) return;
    std::string line(enums::Name(bowlingDirection));
    std::ranges::replace(line, '_', ' ');
    choiceText->SetText(fmt::format("{} · {}", BallLengthIndicator::Text(ballLength), line));
}

void TestBowling::initializeBallLength() {
    // These keys are compared with each catch point's info text, so they must match it letter for
    // letter.
    ballLengthStr = {{"FULL", BallLength::Full},     {"GOOD", BallLength::Good},
                     {"SHORT", BallLength::Short},   {"VERY_SHORT", BallLength::VeryShort},
                     {"YORKER", BallLength::Yorker}, {"UNKNOWN", BallLength::UnKnown}};
}

void TestBowling::test() {
    SetupBallLength(ballLength);
    Bowl(bowlingDirection);
}

void TestBowling::SetupBallLength(BallLength length) {
    log::Info("SetupBallLength");
    // Emptied first, so that a direction with no point of the new length does not keep one from
    // the last length.
    directions = {};
    const Vec3 origin = ballpath->BallOrigin();
    const Vec3 aim = ballpath->getWayPointTargetAtPosition(kAimWaypoint);
    // The map keeps its keys in ascending order, so the two lists copied from it below are sorted
    // and share one index.
    std::map<float, Ref<Node>> candidates;
    for (const Ref<Node>& holder : pointsHolder) {
        for (const Ref<Node>& child : holder->Children()) {
            const Ref<CatchPoint> point = child->Get<CatchPoint>();
            if (!point) continue;
            // A point whose info is not among the known names is passed over, like one of another
            // length.
            const auto named = ballLengthStr.find(point->info);
            if (named == ballLengthStr.end() || named->second != length) continue;
            // A second point on the same key is left out.
            candidates.emplace(
                Utility::AngleDir(aim - origin, child->Position() - origin, {0, 1, 0}), child);
        }
    }
    log::Info("keyslist:{}", candidates.size());
    std::vector<float> keys;
    std::vector<Ref<Node>> points;
    for (const auto& [key, point] : candidates) {
        keys.push_back(key);
        points.push_back(point);
    }
    const auto slots = BowlingDirectionPointer::AssignSlots(
        keys, [&](size_t i, std::optional<BowlingDirection> slot) {
            log::Info("dir:{} -> {}", keys[i], points[i]->name);
            if (slot) log::Info("{}:{}", enums::Name(*slot), points[i]->name);
        });
    for (const auto& [slot, i] : slots) {
        directions[LineOf(slot)] = points[i];
        log::Info("{} : {}", enums::Name(slot), points[i]->name);
    }
}

void TestBowling::Bowl(Directions direction) {
    // Past this check at least one line has a point, and the fallback below tries all five, so
    // point is set before it is used.
    if (directions.empty()) return log::Error("No directions found!");
    Ref<Node> point;
    if (const auto found = directions.find(direction); found != directions.end()) {
        point = found->second;
    } else {
        log::Error("Requested bowling direction not found!");
        // The fallback goes from the middle outwards, left before right: if Right_2 is asked for
        // and only Left_1 and Right_1 are there, Left_1 is bowled.
        for (const Directions line : {Directions::Straight, Directions::Left_1, Directions::Right_1,
                                      Directions::Left_2, Directions::Right_2}) {
            if (directions.contains(line)) {
                point = directions[line];
                break;
            }
        }
    }
    ballpath->SetWaypoint(kAimWaypoint, point->Position());
    const Ref<CatchPoint> catchPoint = point->Get<CatchPoint>();
    if (!catchPoint) return log::Error("Unable to select catch point!");

    ball->FollowBallPath(ballpath, PlayerType::Bowler, ballpath->BallOrigin(), false);
    ballpath->Throw();
    // GetWayPoint counts from 1 where SetWaypoint counts from 0, so the waypoint with index 2 is
    // asked for as 3.
    const Ref<BallWaypointTarget> take = ballpath->GetWayPoint(kCatchWaypoint + 1);
    if (keeperTester) keeperTester->CatchBall(*take, catchPoint);
    if (newKeeper) newKeeper->CatchBall(*take, catchPoint);
}

}  // namespace game

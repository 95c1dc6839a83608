/*
 * Turns the rows of the catch table into catch points under one holder, and later times a catch
 * animation from the point that is picked. Putting the ball in the hand is a separate step, which
 * CatchBall does not trigger itself.
 */
#include "game/bowling_fielding/keeper/new_keeper.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_waypoint_target.h"
#include "game/bowling_fielding/ground.h"
#include "game/bowling_fielding/keeper/catch_animations_xml.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/foundation/util/utility.h"

namespace game {

REGISTER(NewKeeper);

void NewKeeper::LoadAnimationsXML() {
    for (const auto& row : KeeperCatchAnimationsXML.Load()) {
        const Ref<Node> point = Instantiate(catchPointPrefab, catchPointHolder);
        point->name = row.animation_name;
        point->SetLocalPosition(row.catch_position);
        point->Add<CatchPoint>()->SetInfo(row.animation_name, row.catch_frame_time,
                                          row.catch_position, row.ball_length);
    }
}

void NewKeeper::CatchBall(const BallWaypointTarget& waypoint, Ref<CatchPoint> point) {
    // The delay leaves just enough time for the catch frame: with the ball 1.2 seconds away and
    // the catch 0.5 seconds into the animation, play starts after 0.7.
    Utility::InvokeLater(
        this, [this, point] { animator->Play(point->animation); },
        waypoint.BallArrivalTimeRemaining() - point->catchFrameTime);
}

void NewKeeper::HoldBall() {
    ball->Hold();
    ground::PutInHand(*ball->node, rightHand);
}

}  // namespace game

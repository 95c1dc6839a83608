/*
 * Builds the catch points as the base class does, then moves each one so that its
 * catchPositionLocal counts as a world position, no longer as an offset from the holder.
 */
#include "game/bowling_fielding/keeper/keeper_tester.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/keeper/catch_point.h"

namespace game {

REGISTER(KeeperTester);

void KeeperTester::Start() {
    LoadAnimationsXML();
    for (const Ref<CatchPoint>& point : catchPointHolder->GetAllInChildren<CatchPoint>()) {
        const Vec3 at = point->catchPositionLocal;
        point->node->SetPosition(at);
        log::Info("Anim:{} time:{} pos:({}, {}, {})", point->animation, point->catchFrameTime, at.x,
                  at.y, at.z);
    }
}

}  // namespace game

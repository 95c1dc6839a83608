#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_director.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class BowlingController;

/// One side of the bowler's stumps: where each type of bowler lets the ball go. It is also the
/// marker that a user who bowls taps to change to this side.
class BowlingSideController : public Behaviour {
public:
    using BowlingSide = game::BowlingSide;

    BowlingSide side{};

    Vec3 BallReleasePoint() const { return ballReleasePoint->Position(); }
    /// Where he stands, and how he faces, at the release.
    Ref<Node> BowlerPosition(BowlingType type) const;
    BowlingSide GetBowlingSide() const { return side; }
    void SetBowlingSide(BowlingSide value);
    /// Changes to the side whose marker is at that point, if there is one.
    bool CheckBowlingDirectionSelection(Vec2 screenPoint);
    void Enable(bool enable) { SetActive(enable); }

private:
    Ref<Node> ballReleasePoint;
    /// In the order of `BowlingType`.
    std::vector<Ref<Node>> bowlerPositions;
    /// The main camera when unset.
    OptionalRef<Camera> camera;
    LayerMask layer = LayerMask::All();
    /// The live match's, or the director of a scene without one.
    OptionalRef<BowlingController> bowlingController;
    OptionalRef<BowlingDirector> director;

    REFLECT(BowlingSideController, side, ballReleasePoint, bowlerPositions, camera, layer,
            bowlingController, director);
};

}  // namespace game

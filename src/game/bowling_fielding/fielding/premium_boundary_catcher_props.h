#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
struct Sprite;
}  // namespace engine

namespace game {

class BattingController;
class PremiumFielderCameraController;

/// The actors of one fielding card's catch at the rope. It is inactive until the catch.
class PremiumBoundaryCatcherProps : public Behaviour {
public:
    std::string CatchId;
    /// 1000 or more: what the opponent is told.
    int displayCatchId = 0;
    /// The catch needs a fielder here, and the stick in (`minAngle`, `maxAngle`].
    FieldingPositions fieldingPosition{};
    float minAngle = 0, maxAngle = 0;
    /// Where the ball's flight ends.
    Ref<Node> CatchLastPoint;
    bool isTwoPlayerCatch = false;
    OptionalRef<PremiumFielderCameraController> cameraController;
    Asset<Sprite> img;
    std::vector<Ref<Renderer>> costumes;

    /// Moves to the side of the ground that suits the batsman's hand.
    void SetBoundaryFielder();
    void Play();

private:
    Ref<BattingController> battingController;
    /// The state that every figure of the prop plays.
    std::string animation;
    Vec3 LeftHanderPos, LeftHandRot;

    REFLECT(PremiumBoundaryCatcherProps, CatchId, displayCatchId, fieldingPosition, minAngle,
            maxAngle, CatchLastPoint, isTwoPlayerCatch, cameraController, img, costumes,
            battingController, animation, LeftHanderPos, LeftHandRot);
};

}  // namespace game

#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman_listener.h"
#include "game/batting/batting_enums.h"
#include "game/prelude.h"

namespace game {

class Batsman;
class StumpController;

/// A trigger on one part of a batsman, which tells him when the ball hits it.
class BodyHitDetector : public Behaviour {
public:
    using BodyPart = game::BodyPart;

    void Enable(bool enable);

private:
    void OnTriggerEnter(Collider& other) override;

    /// The live match's batsman and stumps, or the listener of a scene without them.
    OptionalRef<Batsman> batsman;
    OptionalRef<StumpController> stumpController;
    OptionalRef<BatsmanListener> listener;
    BodyPart bodyPart{};
    LayerMask ballLayer;

    REFLECT(BodyHitDetector, batsman, stumpController, listener, bodyPart, ballLayer);
};

}  // namespace game

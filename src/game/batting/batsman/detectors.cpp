/*
 * Turns trigger contacts into news of the batsman. Body detectors report the ball to him or to a
 * listener, while crease detectors keep the set of parts inside and the times at which it fills
 * and empties.
 */
#include "engine/physics/collider.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/body_hit_detector.h"
#include "game/batting/batsman/crease_detector.h"
#include "game/foundation/util/find.h"
#include "game/match/stumps/stump_controller.h"

namespace game {

REGISTER(BodyHitDetector);
REGISTER(CreaseDetector);

void BodyHitDetector::Enable(bool enable) {
    node->Get<Collider>()->SetEnabled(enable);
}

void BodyHitDetector::OnTriggerEnter(Collider& other) {
    if (!ballLayer.Has(other.node->layer)) return;
    const Ref<Ball> ball = other.node->Get<Ball>();
    // Comes first because a scene with a listener has no stumps or batsman to ask.
    if (listener) return listener->BodyHit(ball, bodyPart, ball->Position());
    if (stumpController->stumpHit) return;
    batsman->BodyHit(ball, bodyPart, ball->Position());
}

void CreaseDetector::OnTriggerEnter(Collider& other) {
    if (!batsmanLayer.Has(other.node->layer)) return;
    if (Holds(partTags, other.node->tag)) partsInside.insert(other.node->tag);
    // Times the first part to come back, not those that follow it.
    if (batsmanEnterTimeLogged || !IsBatsmanInside()) return;
    batsmanEnterTime = Time::Now();
    batsmanEnterTimeLogged = true;
}

void CreaseDetector::OnTriggerExit(Collider& other) {
    if (!batsmanLayer.Has(other.node->layer)) return;
    partsInside.erase(other.node->tag);
    // If the body leaves while the bat stays, he is still in and no exit is timed.
    if (IsBatsmanInside()) return;
    batsmanExitTime = Time::Now();
    batsmanEnterTimeLogged = false;
}

}  // namespace game

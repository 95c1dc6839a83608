/*
 * Steps the bodies, then compares where colliders are now with the contacts kept from earlier
 * steps, and reports the differences. Each step takes a snapshot of the colliders in `candidates`,
 * collects all changes from it, and only then calls handlers. Handlers may therefore enable or
 * disable colliders, and `Announce` checks again before it tells anyone.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// Nothing flies this far between two steps: it was put there, and met nothing on the way.
constexpr float kLongestSweep = 20;

/// Also drops what is dead, since a component may be that by the time it is disabled.
template <class T>
void Forget(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& listed) { return !listed || listed.Get() == &item; });
}

}  // namespace

void PhysicsSystem::Add(Collider& collider) {
    colliders.emplace_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    Forget(colliders, collider);
    std::erase_if(contacts, [&](const Contact& contact) {
        const auto isLeaving = [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; };
        return isLeaving(contact.probe) || isLeaving(contact.other);
    });
}

void PhysicsSystem::Add(RigidBody& body) {
    bodies.emplace_back(&body);
}

void PhysicsSystem::Remove(RigidBody& body) {
    Forget(bodies, body);
}

void PhysicsSystem::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    // A copy, because a landing raises a signal whose handlers may add or remove bodies.
    for (const Ref<RigidBody>& body : std::vector(bodies)) {
        if (body && body->IsRunning()) body->Step(Time::kFixedStep);
    }
    GatherCandidates();
    for (const Change& change : FindChanges()) Announce(change);
}

const Volume& PhysicsSystem::Candidate::GetVolume() {
    if (!volume) volume = collider->WorldVolume();
    return *volume;
}

bool PhysicsSystem::Candidate::CanMeet(const Candidate& other) const {
    // One trigger is enough, but both layer masks must agree.
    return (collider->isTrigger || other.collider->isTrigger) &&
           collider->layers.Has(other.layer) && other.collider->layers.Has(layer) &&
           collider->node != other.collider->node;
}

void PhysicsSystem::GatherCandidates() {
    candidates.clear();
    for (const Ref<Collider>& collider : colliders) {
        Candidate& candidate = candidates.emplace_back(
            Candidate{collider.Get(), collider->node->layer, collider->IsProbe()});
        if (!candidate.isProbe) continue;
        const Vec3 now = candidate.GetVolume().center;
        // The first step after a reset has no earlier place, so its movement is zero. The place is
        // stored even when the move proves too long to sweep.
        const Vec3 movement = now - std::exchange(collider->sweptFrom, now).value_or(now);
        if (math::Length(movement) <= kLongestSweep) candidate.movement = movement;
    }
}

std::vector<PhysicsSystem::Change> PhysicsSystem::FindChanges() {
    std::vector<Change> changes;
    for (Candidate& probe : candidates) {
        if (!probe.isProbe) continue;
        for (Candidate& other : candidates) {
            // Two probes are tested once, by the one listed first, and none is tested against
            // itself. Comparing addresses works because both are in the same vector, which must
            // not grow here.
            const bool isTested = other.isProbe && &other <= &probe;
            if (!isTested && probe.CanMeet(other)) Test(probe, other, changes);
        }
    }
    // Stable, so an enter and a leave that both fall at 1 keep their order.
    std::ranges::stable_sort(changes, {}, &Change::when);
    return changes;
}

void PhysicsSystem::Test(Candidate& probe, Candidate& other, std::vector<Change>& changes) const {
    const Volume& sphere = probe.GetVolume();
    const Volume& volume = other.GetVolume();
    const Contact contact{probe.collider, other.collider};
    const bool touches = volume.Touches(sphere.center, sphere.radius);

    if (std::ranges::find(contacts, contact) == contacts.end()) {
        // The sphere takes on the movement of both, so the other can be treated as resting where
        // it is now. A touch after 1 of 4 units gives a `when` of 0.25.
        const Vec3 movement = probe.movement - other.movement;
        const float length = math::Length(movement);
        const std::optional<float> distance =
            volume.Sweep({sphere.center - movement, movement}, sphere.radius, length);
        if (!distance && !touches) return;
        changes.push_back({contact, true, distance && length > 0 ? *distance / length : 1});
    }
    // Also reached by a new contact that was only passed through, which thus enters and leaves in
    // one step.
    if (!touches) changes.push_back({contact, false, 1});
}

void PhysicsSystem::Announce(const Change& change) {
    // An earlier handler of this step may have switched either of the two off.
    const auto [probe, other] = change.contact;
    if (!probe || !other || !probe->IsRunning() || !other->IsRunning()) return;
    if (change.entered) {
        // Recorded before the handlers run, so that `Remove` can drop it if one of them disables a
        // collider.
        contacts.push_back(change.contact);
    } else if (std::erase(contacts, change.contact) == 0) {
        return;
    }
    other->node->SendTrigger(*probe, change.entered);
    // The first handler may have destroyed either one.
    if (probe && other) probe->node->SendTrigger(*other, change.entered);
}

}  // namespace engine

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/world.h"

namespace engine {

class Collider;
class RigidBody;

/// In each fixed step, moves the bodies and then tells colliders whom they have met and left.
class PhysicsSystem : public System {
public:
    void Add(Collider& collider);
    /// Also forgets its contacts, without a word.
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Those that are running.
    std::span<const Ref<Collider>> Colliders() const { return colliders; }

    void Run(Phase phase) override;

private:
    struct Contact {
        Ref<Collider> probe, other;

        bool operator==(const Contact& b) const {
            return (probe == b.probe && other == b.other) || (probe == b.other && other == b.probe);
        }
    };
    struct Change {
        Contact contact;
        bool entered;
        /// 0 to 1 through the step.
        float when;
    };
    /// A collider in this step.
    struct Candidate {
        Collider* collider;
        int layer;
        bool isProbe;
        /// Since the last step; only a probe has any.
        Vec3 movement;
        /// Worked out when first needed, so bones that nothing can meet are left alone.
        std::optional<Volume> volume;

        const Volume& GetVolume();
        bool CanMeet(const Candidate& other) const;
    };

    void GatherCandidates();
    std::vector<Change> FindChanges();
    void Test(Candidate& probe, Candidate& other, std::vector<Change>& changes) const;
    void Announce(const Change& change);

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodies;
    std::vector<Contact> contacts;
    std::vector<Candidate> candidates;
};

}  // namespace engine

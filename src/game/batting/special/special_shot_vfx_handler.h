#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The burst at the bat and the trail on the ball. Bursts, trails and colours each take turns.
class SpecialShotVFXHandler : public Behaviour {
public:
    static inline Ref<SpecialShotVFXHandler> Instance;

    bool IsVFXEnabled = true;

    void SpawnHitEffect(Vec3 spawnPosition);
    void SpawnProjectileEffect(Ref<Node> spawnParent);

private:
    void Awake() override;
    /// A copy that removes itself when it has played.
    static Ref<ParticleSystem> Spawn(const Ref<ParticleSystem>& effect, Ref<Node> parent);

    /// Inactive templates.
    std::vector<Ref<ParticleSystem>> hitEffects, trailProjectileEffects;
    std::vector<Color> colorList;
    size_t hitVFXIndex = 0, trailVFXIndex = 0, trailColorIndex = 0;

    REFLECT(SpecialShotVFXHandler, hitEffects, trailProjectileEffects, colorList);
};

}  // namespace game

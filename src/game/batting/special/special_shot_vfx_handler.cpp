/*
 * Plays copies of template particle systems, stepping through each list in a circle. Both spawn
 * methods take the next template through Next and hand it to Spawn; while IsVFXEnabled is false,
 * no turn is used up.
 */
#include "game/batting/special/special_shot_vfx_handler.h"

#include "engine/render/particle_system.h"

namespace game {
namespace {

const auto& Next(const auto& list, size_t& index) {
    // An empty list throws here, before the modulo could divide by zero. With three items, index 2
    // wraps to 0.
    const auto& item = list.at(index);
    index = (index + 1) % list.size();
    return item;
}

}  // namespace

REGISTER(SpecialShotVFXHandler);

void SpecialShotVFXHandler::Awake() {
    if (Instance) return Destroy(this);
    Instance = this;
}

Ref<ParticleSystem> SpecialShotVFXHandler::Spawn(const Ref<ParticleSystem>& effect,
                                                 Ref<Node> parent) {
    const Ref<ParticleSystem> copy = Instantiate(effect, parent);
    Destroy(copy->node, copy->duration + copy->lifetime.y);
    copy->SetActive(true);
    return copy;
}

void SpecialShotVFXHandler::SpawnHitEffect(Vec3 spawnPosition) {
    if (IsVFXEnabled)
        Spawn(Next(hitEffects, hitVFXIndex), nullptr)->node->SetPosition(spawnPosition);
}

void SpecialShotVFXHandler::SpawnProjectileEffect(Ref<Node> spawnParent) {
    if (IsVFXEnabled)
        Spawn(Next(trailProjectileEffects, trailVFXIndex), spawnParent)->colors = {
            Next(colorList, trailColorIndex)};
}

}  // namespace game

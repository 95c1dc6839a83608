/*
 * Enters each renderer in the render system's list when it wakes, and keeps its materials by slot.
 * `materials` holds what is drawn; `ownMaterials` remembers which of them are private copies, so
 * that a private one is not copied again.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

namespace engine {

void Renderer::Awake() {
    World::Get<RenderSystem>().renderers.push_back(this);
}

void Renderer::AfterRead() {
    // Moving the shorthand out leaves it empty, so a second call cannot put it over a material set
    // since.
    if (material) SetMaterial(std::exchange(material, nullptr));
}

void Renderer::OnCloned(const Component& original) {
    // A copy that the original made for itself must not go on changing the clone.
    const auto& originals = static_cast<const Renderer&>(original).ownMaterials;
    for (int slot = 0; slot < std::ssize(originals); ++slot) {
        if (originals[slot] && SharedMaterial(slot).Shared() == originals[slot]) OwnMaterial(slot);
    }
}

Asset<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetMaterial(Asset<Material> value, int slot) {
    if (slot >= std::ssize(materials)) materials.resize(slot + 1);
    materials.at(slot) = std::move(value);
}

Material& Renderer::OwnMaterial(int slot) {
    if (slot >= std::ssize(ownMaterials)) ownMaterials.resize(slot + 1);
    std::shared_ptr<Material>& own = ownMaterials.at(slot);
    // This holds when no copy was made yet, and also when `SetMaterial` has replaced it since, so
    // the slot is copied again. An empty slot gets a copy of the plain material.
    if (own.get() != &MaterialFor(slot)) {
        own = std::make_shared<Material>(MaterialFor(slot));
        SetMaterial(own, slot);
    }
    return *own;
}

const Material& Renderer::MaterialFor(int slot) const {
    static const Material plain;
    const Material* found = slot < std::ssize(materials) ? materials[slot].Get() : nullptr;
    return found ? *found : plain;
}

const Material& Renderer::EffectMaterial() const {
    static const Material plain{.shading = Material::Shading::Unlit,
                                .blend = Material::Blend::Alpha,
                                .twoSided = true,
                                .fog = false};
    return !materials.empty() && materials[0] ? MaterialFor(0) : plain;
}

}  // namespace engine

#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

class DrawList;

/// Something that cameras see. Disable it to hide it.
class Renderer : public Component {
public:
    /// Shared with every other user; one for each surface. A scene file may write `material` for
    /// the first.
    std::vector<Asset<Material>> materials;

    /// Unset when there is none in that slot.
    Asset<Material> SharedMaterial(int slot = 0) const;
    void SetMaterial(Asset<Material> value, int slot = 0);
    /// A copy that only this renderer uses, made at the first call.
    Material& OwnMaterial(int slot = 0);

    /// Adds what there is to see from the list's viewpoint. It never changes the game.
    virtual void Submit(DrawList& list) = 0;

    /// Runs once the attributes of a scene file are read.
    void AfterRead();

protected:
    /// The material to draw a surface with; plain white when there is none.
    const Material& MaterialFor(int slot) const;
    /// The first material; when there is none, one that is unlit, blended and two-sided.
    const Material& EffectMaterial() const;

private:
    void Awake() final;
    void OnCloned(const Component& original) final;

    Asset<Material> material;
    std::vector<std::shared_ptr<Material>> ownMaterials;

    REFLECT(Renderer, materials, material);
};

}  // namespace engine

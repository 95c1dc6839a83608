#pragma once

#include "engine/assets/asset.h"
#include "engine/core/reflection.h"
#include "engine/render/texture.h"

namespace engine {

/// How a surface looks: a `.mat` file (docs/rendering.md). A change shows wherever it is shared;
/// `Renderer::OwnMaterial` gives a copy for one renderer.
struct Material {
    static constexpr std::string_view kExtension = ".mat";
    static constexpr int kMaxDecals = 3;

    enum class Shading { Lit, Unlit };
    enum class Blend { Opaque, Cutout, Alpha, Additive, Multiply };

    /// A picture laid over part of the main texture, such as the number on a shirt.
    struct Decal {
        std::string name;
        Asset<Texture> texture;
        /// Left, top, width and height, in the mesh's texture coordinates.
        Vec4 area{0, 0, 1, 1};
        Color color;

        REFLECT(Decal, name, texture, area, color);
    };

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// The colour is texture x color x vertex colour.
    Asset<Texture> texture;
    Color color;
    Vec2 tiling{1}, offset{0};
    /// Added to the offset each second.
    Vec2 scroll{0};
    /// Light of its own, added to what falls on it.
    Color emission = kBlack;
    /// Strength of the highlight and of the light along the outline, 0 to 1.
    float shine = 0, rim = 0;
    /// Multiplied in at double strength, so mid grey changes nothing. Left out at "Fastest".
    Asset<Texture> detail;
    Vec2 detailTiling{1};
    std::vector<Decal> decals;
    bool twoSided = false;
    /// Pulls it towards the eye by that many steps: for paint that lies on another surface.
    int depthBias = 0;
    /// Lower is drawn first, among the solid and among the see-through.
    int order = 0;
    /// How high vertices hop, each at the phase in its vertex alpha (1 stays still): for crowds.
    float bob = 0;
    bool fog = true;

    static std::shared_ptr<Material> Load(const std::string& path,
                                          const std::filesystem::path& file);
    bool IsSolid() const { return blend == Blend::Opaque || blend == Blend::Cutout; }

    REFLECT(Material, shading, blend, texture, color, tiling, offset, scroll, emission, shine, rim,
            detail, detailTiling, decals, twoSided, depthBias, order, bob, fog);
};

}  // namespace engine

#pragma once

#include <map>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/surface_shader.h"
#include "engine/render/render_system.h"

namespace engine {

/// Draws what one camera sees into the bound framebuffer: solids near to far, the sky behind them,
/// shadows, and then the see-through far to near.
class ViewPainter {
public:
    /// `upsideDown` puts the top of the view in the first row, as a texture has it.
    void Paint(const Camera& camera, const RenderSystem& world, bool upsideDown, DrawStats& stats);

private:
    /// Items that differ only in their matrix, drawn as instances; or streamed items that share
    /// their material, drawn from `streamedIndices` in one call.
    struct Batch {
        const DrawItem* item;
        int firstMatrix, count;
        /// Into `streamedIndices`, for streamed items; otherwise unset.
        int firstIndex = kOwnIndices, indexCount = 0;
    };
    static constexpr int kOwnIndices = -1;

    void Collect(const Camera& camera, const RenderSystem& world);
    std::vector<Batch> BatchNeighbours(std::span<const DrawItem> items);
    /// Adds the item's triangles, as indices into the list's stream, to the batch.
    void AddStreamed(Batch& batch, const DrawItem& item);
    std::vector<Batch> BatchInAnyOrder(std::vector<DrawItem>& items);
    void Upload();
    void PaintSurfaces(std::span<const Batch> batches);
    void PaintSky(const Batch& dome);
    void PaintShadows(std::span<const Batch> casters);
    unsigned FeaturesOf(const DrawItem& item) const;
    SurfaceShader& UseShader(unsigned features);
    void ApplyMaterial(const DrawItem& item, unsigned features);
    void Draw(const Batch& batch);

    DrawList list;
    Lighting lighting;
    const Environment* environment = nullptr;
    std::vector<Mat4> matrices;
    /// The triangles of the streamed batches, one range to each.
    std::vector<uint32_t> streamedIndices;
    bool flipped = false;
    int view = 0;
    DrawStats* counts = nullptr;

    std::map<unsigned, SurfaceShader> shaders;
    gl::Object vertexArray{gl::Kind::VertexArray};
    gl::Object streamBuffer{gl::Kind::Buffer}, matrixBuffer{gl::Kind::Buffer},
        streamedIndexBuffer{gl::Kind::Buffer};
};

}  // namespace engine

#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

/// One surface to draw. What it points at lasts until the frame is drawn.
struct DrawItem {
    static constexpr int kOwnVertices = -1;

    /// Gives the indices, and the vertices unless they are streamed. Null for loose triangles.
    const Mesh* mesh = nullptr;
    Mesh::Surface surface;
    /// Where its vertices start among the list's streamed ones.
    int streamStart = kOwnVertices;
    const Material* material = nullptr;
    /// In place of the material's.
    const Texture* texture = nullptr;
    Mat4 matrix;
    bool mirrored = false;
    int order = 0;
    /// From the camera.
    float distance = 0;
};

/// What one camera sees in one frame, as the renderers hand it in.
class DrawList {
public:
    /// A light's way of laying shapes on the ground.
    struct Shadow {
        Mat4 flatten;
        Color color;
    };
    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    // The viewpoint.
    Mat4 viewProjection;
    Vec3 eye, right, up, forward;
    std::vector<Shadow> shadows;

    std::vector<DrawItem> solids, casters, seeThrough;
    /// Vertices in world space that are made anew each frame.
    std::vector<Vertex> stream;
    /// Holds only indices into the stream: every posed figure casts its shadow in one call.
    Mesh streamedCasters;

    /// Empties the list.
    void Begin(const Camera& camera);

    bool Sees(Vec3 centre, float radius) const;
    bool Sees(const Mesh& mesh, const Mat4& matrix) const;
    bool SeesShadowOf(Vec3 centre, float radius) const;
    /// How many units the view spans from top to bottom at that place.
    float ViewHeightAt(Vec3 place) const;

    void Add(DrawItem item, Vec3 centre);
    /// Adds the shadow of the whole of its mesh.
    void AddCaster(DrawItem item);
    /// Streams a quad that reaches `across` to the right and `upward` to the top.
    void StreamQuad(Vec3 centre, Vec3 across, Vec3 upward, Color color);
    void StreamRibbon(std::span<const RibbonPoint> points);
    /// The triangles streamed since the stream had that size.
    DrawItem StreamedSince(size_t start, const Material& material) const;

private:
    std::array<Vec4, 6> planes;
    /// The view's height is the first plus the second times the distance.
    Vec2 viewHeight;
};

}  // namespace engine

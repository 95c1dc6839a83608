#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_object.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    std::array<uint8_t, 4> color{255, 255, 255, 255};
};

/// Triangles, in one surface for each material. (a, b, c) faces along cross(b - a, c - a).
/// Fill it, call `Finish`, and leave it alone from then on.
struct Mesh {
    /// As an asset, it is the first mesh of a model.
    static constexpr std::string_view kExtension = ".glb";

    /// Each is one unit across. A quad faces -z, a plane +y.
    enum class Shape { None, Quad, Plane, Cube, Sphere };

    struct Surface {
        uint32_t firstIndex = 0, indexCount = 0;
    };
    /// The heaviest comes first.
    struct Weights {
        std::array<uint16_t, 4> joints{};
        Vec4 weights;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Surface> surfaces;
    /// For a skinned mesh: one for each vertex, and one for each joint.
    std::vector<Weights> weights;
    std::vector<Mat4> inverseBinds;

    /// The box around the vertices.
    Vec3 centre, extent;
    /// The joint that carries most of a skinned mesh, and how far a vertex can get from it.
    int anchorJoint = 0;
    float reach = 0;

    mutable gl::Object vertexBuffer{gl::Kind::Buffer}, indexBuffer{gl::Kind::Buffer};

    static std::shared_ptr<Mesh> Load(const std::string& path, const std::filesystem::path& file);
    static std::shared_ptr<Mesh> Of(Shape shape);

    /// Measures the bounds, and makes one surface of everything if there is none.
    void Finish();
};

}  // namespace engine

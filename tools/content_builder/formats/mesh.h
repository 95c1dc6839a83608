#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace builder {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    /// The origin is the picture's top left corner.
    glm::vec2 uv{0};
    /// 0 to 1. Left out of the file if every vertex is white.
    glm::vec4 colour{1};
    /// Indices into the skin's joints. Left out of the file if no vertex has a weight.
    glm::ivec4 joints{0};
    /// Need not add up to one: the writer sees to that.
    glm::vec4 weights{0};
};

/// Triangles of one material. (a, b, c) faces the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Returns its index.
    uint32_t Add(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The triangles (a, b, c) and (a, c, d).
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Adds a moved copy of another mesh. A mirroring transform keeps the faces outward.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace builder

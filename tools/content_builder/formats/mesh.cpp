/*
 * Collects vertices and index triples, and copies one mesh into another under a transform.
 */
#include "content_builder/formats/mesh.h"

namespace builder {

uint32_t Mesh::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const uint32_t first = vertices.size();
    // The inverse transpose keeps normals at right angles to their faces when the scale is uneven.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(turn * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the second and third corners swap: 0, 1, 2 is added as 0,
    // 2, 1.
    const int mirrored = glm::determinant(transform) < 0;
    for (size_t at = 0; at < other.indices.size(); at += 3) {
        AddTriangle(first + other.indices[at], first + other.indices[at + 1 + mirrored],
                    first + other.indices[at + 2 - mirrored]);
    }
}

}  // namespace builder

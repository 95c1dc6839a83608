#pragma once

#include <memory>

#include "content_builder/formats/image.h"
#include "content_builder/formats/mesh.h"

namespace builder {

struct Paint {
    std::shared_ptr<const Image> texture;  ///< None for a plain colour.
    glm::vec4 colour{1};
    float gloss = 0;
};

struct PaintedMesh {
    Mesh mesh;
    Paint paint;
};

struct StudioCamera {
    glm::vec3 eye;
    glm::vec3 target;
    float viewHeight;  ///< Of the picture, in units at the target.
    int width;
    int height;
    /// Also draws the meshes' shadow on the ground, to show what touches it.
    bool groundShadow = false;
};

/// Draws the meshes on a clear ground, lit from the camera's left with a cool light on the rim.
Image Photograph(const std::vector<PaintedMesh>& meshes, const StudioCamera& camera);

}  // namespace builder

#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content_builder/formats/mesh.h"

namespace builder {

/// What a .glb file holds. Parts refer to each other by index, with -1 for none. Every `extras` is
/// the text of a JSON object, or empty.
struct Model {
    struct Surface {
        Mesh mesh;
        /// A resource path ("Materials/Pitch"), which the game replaces by that material.
        std::string material;
    };

    struct Node {
        std::string name;
        int parent = -1;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        /// Those without triangles are left out.
        std::vector<Surface> surfaces;
        int skin = -1;
        std::string extras;
    };

    struct Skin {
        std::string name;
        /// Nodes, which must share a root.
        std::vector<int> joints;
        /// One for each joint, or none for a skin bound in the pose that the nodes have.
        std::vector<glm::mat4> inverseBinds;
    };

    enum class Property { Position, Rotation, Scale };

    struct Channel {
        int node = 0;
        Property property = Property::Rotation;
        /// Seconds, rising.
        std::vector<float> times;
        /// One for each time: (x, y, z, unused), or a quaternion as (x, y, z, w).
        std::vector<glm::vec4> values;
        /// Holds each value until the next, in place of blending.
        bool stepped = false;
    };

    struct Animation {
        std::string name;
        std::vector<Channel> channels;
        std::string extras;
    };

    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    /// Of the file as a whole.
    std::string extras;

    /// Returns its index.
    int Add(Node node);
    /// From a node's own space to the model's.
    glm::mat4 ToModelSpace(int node) const;
    /// The binary glTF 2.0 file. Throws on data that would make it invalid.
    std::string ToGlb() const;
};

}  // namespace builder

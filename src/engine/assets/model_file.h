#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

struct Material;
struct Mesh;

/// What a binary glTF file holds, as plain data. Parts refer to each other by index, with -1 for
/// none; every index has been checked. Each `extras` is null when the file gives none.
struct ModelFile {
    static constexpr std::string_view kExtension = ".glb";

    struct Node {
        std::string name;
        int parent = -1;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::shared_ptr<Mesh> mesh;
        /// One for each surface of the mesh.
        std::vector<Asset<Material>> materials;
        /// The nodes that a skinned mesh follows.
        std::vector<int> joints;
        json::Value extras;
    };

    enum class Property { Position, Rotation, Scale };

    struct Channel {
        int node = 0;
        Property property = Property::Rotation;
        /// Seconds, rising; never empty.
        std::vector<float> times;
        /// One for each time: (x, y, z, 0), or a quaternion as (x, y, z, w).
        std::vector<Vec4> values;
        /// Holds each value until the next, in place of blending.
        bool stepped = false;
    };

    struct Clip {
        std::string name;
        /// The time of the last key.
        float seconds = 0;
        std::vector<Channel> channels;
        json::Value extras;
    };

    std::vector<Node> nodes;
    std::vector<Clip> clips;
    /// Of the file as a whole.
    json::Value extras;

    static std::shared_ptr<ModelFile> Load(const std::string& path,
                                           const std::filesystem::path& file);
    /// Throws on damaged bytes.
    static std::shared_ptr<ModelFile> FromBytes(std::string_view bytes);
    /// Null when there is none of that name.
    const Clip* FindClip(std::string_view name) const;
};

}  // namespace engine

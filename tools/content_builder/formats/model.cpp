/*
 * Turns a Model into the bytes of a binary glTF file. A GlbWriter walks the model once, building
 * the JSON tree in one member while the raw numbers collect in another, and finally wraps both as
 * chunks behind a header. Nodes go first and in their own order, so that an index into the model
 * is also the index in the file; links, skins and animations depend on this. Equal accessors,
 * materials and meshes are found again through maps and stored once. Data that fails a check
 * throws with the name of the part being written.
 */
#include "content_builder/formats/model.h"

#include <nlohmann/json.hpp>

namespace builder {
namespace {

using Json = nlohmann::json;

// Numbers that the glTF format fixes.
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
// Zero means that no target is written, as for skin and animation data.
constexpr int kNoTarget = 0, kVertexTarget = 34962, kIndexTarget = 34963;
// The header is three words of four bytes: the magic, the version and the total length.
constexpr uint32_t kVersion = 2, kHeaderBytes = 12;
// Indexed by Model::Property, so the order must match that enum.
constexpr std::array kPropertyNames = {"translation", "rotation", "scale"};

void Require(bool condition, std::string_view owner, std::string_view fault) {
    if (!condition) throw std::runtime_error(fmt::format("\"{}\": {}", owner, fault));
}

// Relies on the vector's components lying side by side in memory.
template <int N>
Json ToJson(glm::vec<N, float> vector) {
    return std::vector(&vector[0], &vector[0] + N);
}

// Copies the number as it lies in memory, which is the order glTF wants on a little-endian
// machine.
std::string Word(uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Rounds the size up to a multiple of four: 5 bytes become 8, and 8 stay 8.
void Pad(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

// The length is taken after padding, because glTF counts the filler as part of the chunk.
std::string Chunk(std::string_view type, std::string bytes, char filler) {
    Pad(bytes, filler);
    return Word(bytes.size()).append(type).append(bytes);
}

// The pick may be a function or a pointer to a member, as std::invoke takes both. An empty range
// gives an empty list.
template <class Range, class Pick>
auto Gather(const Range& items, Pick pick) {
    std::vector<std::decay_t<decltype(std::invoke(pick, items[0]))>> picked;
    for (const auto& item : items) picked.push_back(std::invoke(pick, item));
    return picked;
}

/// Merges repeated joints, clears unused ones and makes the weights add up to one.
Vertex WithTidyWeights(Vertex vertex) {
    // Joints (3, 3, 5, 0) with weights (0.2, 0.2, 0.4, 0) first become weights (0.4, 0, 0.4, 0),
    // then joints (3, 0, 5, 0) with weights (0.5, 0, 0.5, 0).
    for (int slot = 0; slot < 4; ++slot) {
        vertex.weights[slot] = std::max(vertex.weights[slot], 0.0f);
        for (int earlier = 0; earlier < slot; ++earlier) {
            if (vertex.joints[earlier] != vertex.joints[slot]) continue;
            vertex.weights[earlier] += std::exchange(vertex.weights[slot], 0.0f);
        }
    }
    vertex.joints *= glm::ivec4(glm::greaterThan(vertex.weights, glm::vec4(0)));
    // If no weight is above zero this gives NaN, which the check in AddAccessor turns into an
    // error.
    vertex.weights /= glm::dot(vertex.weights, glm::vec4(1));
    return vertex;
}

// Good for one Write, since its state is not reset. It refers to the model without copying it, so
// the model must outlive it.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model(model) {}

    std::string Write() {
        root["asset"] = {{"version", "2.0"}, {"generator", "orvanta-content"}};
        for (const Model::Node& node : model.nodes) AddNode(node);
        // Needs all nodes in place, because a parent may come later in the list than its child.
        LinkNodes();
        for (const Model::Skin& skin : model.skins) AddSkin(skin);
        for (const Model::Animation& animation : model.animations) AddAnimation(animation);
        SetExtras(root, model.extras);
        // The length is final only now, after the last accessor. A model without such data gets
        // neither a buffer nor a binary chunk.
        if (!binary.empty()) Push("buffers", {{"byteLength", binary.size()}});

        std::string chunks = Chunk("JSON", root.dump(), ' ');
        // The explicit length keeps the zero byte that belongs to the chunk's type.
        if (!binary.empty()) chunks += Chunk({"BIN\0", 4}, binary, '\0');
        return "glTF" + Word(kVersion) + Word(kHeaderBytes + chunks.size()) + chunks;
    }

private:
    // The first push turns the missing entry into an array. The result is the item's index, by
    // which other parts refer to it.
    int Push(const char* list, Json item) {
        root[list].push_back(std::move(item));
        return root[list].size() - 1;
    }

    static void SetExtras(Json& owner, const std::string& extras) {
        if (!extras.empty()) owner["extras"] = Json::parse(extras);
    }

    /// Equal data is stored once: most channels of a clip share their times.
    template <class T>
    int AddAccessor(const std::vector<T>& items, int component, const char* type, int target,
                    Json accessor = Json::object()) {
        // Views the items as plain bytes, so T must be a type without padding, such as a float
        // vector or an integer.
        const std::string_view bytes(reinterpret_cast<const char*>(items.data()),
                                     items.size() * sizeof(T));
        if (component == kFloat) {
            const std::span numbers(reinterpret_cast<const float*>(items.data()), bytes.size() / 4);
            Require(std::ranges::all_of(numbers, [](float x) { return std::isfinite(x); }), owner,
                    "a number is not finite (a zero normal, rotation or weight?)");
        }
        // The format and target are part of the key, so the same bytes used in another way get an
        // accessor of their own.
        const auto [known, isNew] =
            accessors.try_emplace(fmt::format("{}{}{}{}", component, type, target, bytes));
        if (!isNew) return known->second;

        Json view = {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", bytes.size()}};
        if (target != kNoTarget) view["target"] = target;
        // The view's length was taken before this padding, so it covers the data alone. The
        // padding puts the next view at a multiple of four, as floats need.
        Pad(binary.append(bytes), '\0');
        accessor.update({{"bufferView", Push("bufferViews", view)},
                         {"componentType", component},
                         {"type", type},
                         {"count", items.size()}});
        return known->second = Push("accessors", accessor);
    }

    int MaterialIndex(const std::string& name) {
        const auto [known, isNew] = materials.try_emplace(name);
        // The metallic factor is written out because glTF takes a missing one as 1, fully
        // metallic.
        if (isNew) {
            known->second = Push(
                "materials", {{"name", name}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
        }
        return known->second;
    }

    Json Attributes(const std::vector<Vertex>& vertices) {
        // There is a first vertex: Primitive has checked that some index is below the vertex
        // count.
        glm::vec3 low = vertices[0].position, high = low;
        for (const Vertex& vertex : vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        // A normal of zero length becomes NaN here and is refused by AddAccessor.
        const auto normals = Gather(vertices, [](auto& v) { return glm::normalize(v.normal); });
        Json all;
        // glTF demands the bounds for positions, though not for the other attributes.
        all["POSITION"] = AddAccessor(Gather(vertices, &Vertex::position), kFloat, "VEC3",
                                      kVertexTarget, {{"min", ToJson(low)}, {"max", ToJson(high)}});
        all["NORMAL"] = AddAccessor(normals, kFloat, "VEC3", kVertexTarget);
        all["TEXCOORD_0"] =
            AddAccessor(Gather(vertices, &Vertex::uv), kFloat, "VEC2", kVertexTarget);
        if (std::ranges::any_of(vertices, [](auto& v) { return v.colour != glm::vec4(1); })) {
            const auto colours =
                Gather(vertices, [](auto& v) { return glm::clamp(v.colour, 0.f, 1.f); });
            all["COLOR_0"] = AddAccessor(colours, kFloat, "VEC4", kVertexTarget);
        }
        if (std::ranges::any_of(vertices, [](auto& v) { return v.weights != glm::vec4(0); })) {
            const auto tidy = Gather(vertices, WithTidyWeights);
            // Joint indices are stored as single bytes, so they have to lie between 0 and 255.
            const auto joints =
                Gather(tidy, [](auto& v) { return glm::vec<4, uint8_t>(v.joints); });
            all["JOINTS_0"] = AddAccessor(joints, kUnsignedByte, "VEC4", kVertexTarget);
            all["WEIGHTS_0"] =
                AddAccessor(Gather(tidy, &Vertex::weights), kFloat, "VEC4", kVertexTarget);
        }
        return all;
    }

    Json Primitive(const Model::Surface& surface) {
        const Mesh& mesh = surface.mesh;
        // Must come before the vertices are read. The maximum needs at least one index, which
        // AddNode sees to by skipping surfaces without any.
        Require(std::ranges::max(mesh.indices) < mesh.vertices.size(), owner,
                "a triangle names a vertex that is not there");
        Json primitive = {{"attributes", Attributes(mesh.vertices)}};
        primitive["indices"] =
            mesh.vertices.size() < UINT16_MAX
                ? AddAccessor(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()),
                              kUnsignedShort, "SCALAR", kIndexTarget)
                : AddAccessor(mesh.indices, kUnsignedInt, "SCALAR", kIndexTarget);
        if (!surface.material.empty()) primitive["material"] = MaterialIndex(surface.material);
        return primitive;
    }

    void AddNode(const Model::Node& node) {
        owner = node.name;
        Json json = {{"name", node.name}};
        const glm::quat turn = glm::normalize(node.rotation);
        // Position, rotation and scale are written only where they differ from the values that
        // glTF assumes.
        if (node.position != glm::vec3(0)) json["translation"] = ToJson(node.position);
        // glTF puts w last, while the glm constructor takes it first.
        if (turn != glm::quat(1, 0, 0, 0)) json["rotation"] = {turn.x, turn.y, turn.z, turn.w};
        if (node.scale != glm::vec3(1)) json["scale"] = ToJson(node.scale);
        Json primitives;
        for (const Model::Surface& surface : node.surfaces) {
            if (!surface.mesh.indices.empty()) primitives.push_back(Primitive(surface));
        }
        if (!primitives.empty()) {
            // Nodes of one shape share a mesh, so that the game can draw them in one call.
            const auto [known, isNew] = meshes.try_emplace(primitives.dump());
            // Equal data has equal accessor numbers, so the primitives' JSON text can serve as the
            // key. The shared mesh bears the name of the first node that used it.
            if (isNew)
                known->second = Push("meshes", {{"name", node.name}, {"primitives", primitives}});
            json["mesh"] = known->second;
            // A skin is written only beside a mesh, as glTF requires.
            if (node.skin >= 0) json["skin"] = node.skin;
        }
        SetExtras(json, node.extras);
        // Runs once for each node, even one without a mesh, which keeps the indices in step with
        // the model.
        Push("nodes", json);
    }

    void LinkNodes() {
        Json scene = Json::object();
        for (int index = 0; index < std::ssize(model.nodes); ++index) {
            // Node 2 with parent 0 is added to the children of node 0; one without a parent goes
            // to the scene. A parent past the end of the list throws.
            const int parent = model.nodes[index].parent;
            (parent < 0 ? scene["nodes"] : root["nodes"].at(parent)["children"]).push_back(index);
        }
        root["scene"] = Push("scenes", scene);
    }

    void AddSkin(const Model::Skin& skin) {
        owner = skin.name;
        std::vector<glm::mat4> binds = skin.inverseBinds;
        if (binds.empty()) {
            // The bind matrix takes a point from model space into the joint's space, so it is the
            // inverse of the joint's own placement.
            binds = Gather(skin.joints, [&](int j) { return glm::inverse(model.ToModelSpace(j)); });
        }
        Require(binds.size() == skin.joints.size(), owner, "one inverse bind for each joint");
        // The format wants the last row exact, which an inversion does not give.
        for (glm::mat4& bind : binds) {
            // The matrix is stored by columns, so the last row is the w of each: 0, 0, 0, 1.
            for (int column = 0; column < 4; ++column) bind[column].w = column == 3;
        }
        Push("skins", {{"name", skin.name},
                       {"joints", skin.joints},
                       {"inverseBindMatrices", AddAccessor(binds, kFloat, "MAT4", kNoTarget)}});
    }

    Json Sampler(const Model::Channel& channel) {
        const std::vector<float>& times = channel.times;
        Require(!times.empty() && times.size() == channel.values.size(), owner,
                "a channel needs one value for each time");
        // Searches for a time that is not below its successor: 0, 0.5, 1 passes, but 0, 1, 1 does
        // not.
        Require(
            times[0] >= 0 && std::ranges::adjacent_find(times, std::greater_equal()) == times.end(),
            owner, "a channel's times must rise");
        // The times are known to rise by now, so the first and last are the bounds that glTF wants
        // for sampler input.
        const Json span = {{"min", {times.front()}}, {"max", {times.back()}}};
        // The values already hold x, y, z, w in the order of the file and only need unit length.
        const auto unit = [](glm::vec4 value) { return glm::normalize(value); };
        const auto xyz = [](glm::vec4 value) { return glm::vec3(value); };
        return {
            {"input", AddAccessor(times, kFloat, "SCALAR", kNoTarget, span)},
            {"interpolation", channel.stepped ? "STEP" : "LINEAR"},
            {"output", channel.property == Model::Property::Rotation
                           ? AddAccessor(Gather(channel.values, unit), kFloat, "VEC4", kNoTarget)
                           : AddAccessor(Gather(channel.values, xyz), kFloat, "VEC3", kNoTarget)}};
    }

    void AddAnimation(const Model::Animation& animation) {
        owner = animation.name;
        Require(!animation.channels.empty(), owner, "an animation needs a channel");
        Json json = {{"name", animation.name}};
        for (const Model::Channel& channel : animation.channels) {
            const Json target = {{"node", channel.node},
                                 {"path", kPropertyNames[int(channel.property)]}};
            // Taken before the push, so it is the index that the new sampler will get.
            const size_t sampler = json["samplers"].size();
            json["channels"].push_back({{"sampler", sampler}, {"target", target}});
            json["samplers"].push_back(Sampler(channel));
        }
        SetExtras(json, animation.extras);
        Push("animations", std::move(json));
    }

    const Model& model;
    Json root;
    std::string binary;
    /// The node, skin or animation being written, for errors.
    std::string owner;
    // Keyed by the full bytes rather than a hash, so only data that is truly equal is shared.
    std::unordered_map<std::string, int> accessors;
    std::map<std::string, int> materials, meshes;
};

}  // namespace

int Model::Add(Node node) {
    nodes.push_back(std::move(node));
    return nodes.size() - 1;
}

// Climbs from parent to parent until -1 gives the identity, so the chain must not form a loop.
// Within a node the scale acts first, then the rotation, then the position.
glm::mat4 Model::ToModelSpace(int index) const {
    if (index < 0) return glm::mat4(1);
    const Node& node = nodes.at(index);
    return glm::scale(
        glm::translate(ToModelSpace(node.parent), node.position) * glm::mat4_cast(node.rotation),
        node.scale);
}

std::string Model::ToGlb() const {
    return GlbWriter(*this).Write();
}

}  // namespace builder

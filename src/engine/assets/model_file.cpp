/*
 * Turns the bytes of a binary glTF file into a ModelFile with nodes, meshes, materials and
 * animation clips. Load passes the file's bytes to FromBytes, which lets tinygltf parse them and
 * then runs Reader over the result. Reader makes the materials first, because nodes point to them,
 * then the nodes, their parent links and the clips. Nodes keep the order of the file, so its node
 * indices also hold in the result. Elements gives access to the numbers in a buffer whatever their
 * stored type, and content that does not fit together ends in an exception.
 */
#include "engine/assets/model_file.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/color_bytes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

void Require(bool sound, const char* problem) {
    if (!sound) throw std::runtime_error(problem);
}

json::Value ToJson(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    // Must come before IsNumber, which is also true for an integer and would turn it into a
    // double.
    if (value.IsInt()) return value.Get<int>();
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();
    // Arrays and objects share this part: ArrayLen is 0 for anything but an array, and Keys is
    // empty for anything but an object, so at most one of the loops does any work.
    json::Value container;
    for (size_t i = 0; i < value.ArrayLen(); ++i) container.Add(ToJson(value.Get(int(i))));
    for (const std::string& key : value.Keys()) container.Set(key, ToJson(value.Get(key)));
    return container;
}

template <class T>
double NumberAt(const unsigned char* bytes, bool normalised) {
    T number;
    // Copied rather than read through a cast pointer, because the bytes need not be aligned for T.
    std::memcpy(&number, bytes, sizeof number);
    // Scales an integer to the range up to 1: 255 in a uint8_t gives 1. An int8_t of -128 gives
    // -128 / 127, just below -1, and is raised to -1.
    return normalised ? std::max(double(number) / std::numeric_limits<T>::max(), -1.0) : number;
}

/// The numbers of one accessor, checked to lie inside their buffer.
class Elements {
public:
    Elements(const tinygltf::Model& file, int index) : accessor(file.accessors.at(index)) {
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        width = tinygltf::GetNumComponentsInType(accessor.type);
        stride = accessor.ByteStride(view);
        // tinygltf reports an unknown type or stride as -1, which has to be caught before the sums
        // below use it.
        Require(stride > 0 && numberSize > 0 && width > 0, "an accessor has no known layout");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs room for its own numbers, not for a full stride: 3 elements of 12
        // bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes. Count() > 0 keeps Count() - 1 from
        // wrapping around, and it also means that ReadClip finds at least one key time.
        Require(start < buffer.size() && Count() > 0 && Count() <= buffer.size() &&
                    start + (Count() - 1) * stride + width * numberSize <= buffer.size(),
                "an accessor leaves its buffer");
        bytes = buffer.data() + start;
    }

    size_t Count() const { return accessor.count; }

    double Number(size_t element, int part = 0) const {
        // The constructor checked the accessor against its buffer; this checks the caller against
        // the accessor, for example when there are fewer normals than positions.
        Require(element < Count() && part < width, "an accessor is too short");
        const unsigned char* at = bytes + element * stride + part * numberSize;
        const bool scaled = accessor.normalized;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(at, false);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<int8_t>(at, scaled);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<uint8_t>(at, scaled);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<int16_t>(at, scaled);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<uint16_t>(at, scaled);
            default: return NumberAt<uint32_t>(at, scaled);
        }
    }

    // Parts that the accessor lacks keep their value from `vector`: a colour stored as RGB and
    // read with Vec4(1) gets an alpha of 1. Parts beyond the fourth are ignored.
    Vec4 Vector(size_t element, Vec4 vector = Vec4(0)) const {
        for (int part = 0; part < std::min(width, 4); ++part) vector[part] = Number(element, part);
        return vector;
    }

    Mat4 Matrix(size_t element) const {
        Mat4 matrix;
        // Both glTF and glm store matrices by column, so part 12 goes to matrix[3][0], the x of
        // the translation.
        for (int part = 0; part < 16; ++part) matrix[part / 4][part % 4] = Number(element, part);
        return matrix;
    }

private:
    // Refers into the parsed model, as `bytes` does, so the model must outlive this object.
    const tinygltf::Accessor& accessor;
    const unsigned char* bytes;
    int numberSize, width, stride;
};

// Orders the four influences from strongest to weakest: weights of (0.1, 0.6, 0, 0.3) give the
// order 1, 3, 0, 2, and the joints move along with them.
Mesh::Weights SortWeights(Vec4 joints, Vec4 weights, size_t jointCount) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
    Mesh::Weights sorted;
    for (int i = 0; i < 4; ++i) {
        const float joint = joints[order[i]];
        // Tested before the cast, because a float outside the range of uint16_t has no defined
        // conversion. All four joints are checked, even those with a weight of 0.
        Require(joint >= 0 && joint < jointCount, "a vertex names a joint that its skin lacks");
        sorted.joints[i] = static_cast<uint16_t>(joint);
        sorted.weights[i] = weights[order[i]];
    }
    return sorted;
}

void ReadPose(const tinygltf::Node& from, ModelFile::Node& node) {
    // tinygltf leaves these lists empty when the file does not give them, and the node then keeps
    // its default.
    if (from.translation.size() == 3) node.position = glm::make_vec3(from.translation.data());
    if (from.scale.size() == 3) node.scale = glm::make_vec3(from.scale.data());
    // glTF stores x, y, z, w, while the constructor takes w first.
    if (const auto& q = from.rotation; q.size() == 4) node.rotation = Quat(q[3], q[0], q[1], q[2]);
    // A matrix replaces whatever position, scale and rotation were read above.
    if (from.matrix.size() != 16) return;
    const Mat4 matrix = glm::make_mat4(from.matrix.data());
    const glm::mat3 axes(matrix);
    node.position = matrix[3];
    // A mirrored matrix has a negative determinant, which no rotation can express. The sign goes
    // into the x scale, and the rotation below is built from the z and y axes, which that sign
    // does not touch.
    node.scale = {math::Length(axes[0]) * math::Sign(glm::determinant(axes)), math::Length(axes[1]),
                  math::Length(axes[2])};
    node.rotation = math::LookRotation(axes[2], axes[1]);
}

class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file) {}

    ModelFile Read() {
        ModelFile model{.extras = ToJson(file.extras)};
        for (const tinygltf::Material& material : file.materials) {
            materials.push_back(ReadMaterial(material));
        }
        for (const tinygltf::Node& node : file.nodes) model.nodes.push_back(ReadNode(node));
        // Needs the complete list, since a node may name a child that comes after it.
        LinkParents(model.nodes);
        for (const tinygltf::Animation& clip : file.animations) {
            model.clips.push_back(ReadClip(clip));
        }
        return model;
    }

private:
    int CheckedNode(int index) const {
        Require(index >= 0 && index < std::ssize(file.nodes), "a node index is out of range");
        return index;
    }

    void LinkParents(std::vector<ModelFile::Node>& nodes) const {
        for (int parent = 0; parent < std::ssize(nodes); ++parent) {
            for (const int child : file.nodes[parent].children) {
                // Walks up from the parent before each link is made, so no loop can ever close and
                // the walk itself always ends. If node 0 lists 1 and node 1 lists 0, the first
                // link stands; for the second the walk goes from 1 to 0, meets the child and
                // throws.
                for (int above = parent; above >= 0; above = nodes[above].parent) {
                    Require(above != child, "a node is its own ancestor");
                }
                nodes[CheckedNode(child)].parent = parent;
            }
        }
    }

    ModelFile::Node ReadNode(const tinygltf::Node& from) {
        ModelFile::Node node{.name = from.name, .extras = ToJson(from.extras)};
        ReadPose(from, node);
        if (from.mesh < 0) return node;
        // The skin is part of the key because a Mesh carries the inverse binds of its skin. Nodes
        // with the same mesh and skin share one Mesh.
        std::shared_ptr<Mesh>& mesh = meshes[{from.mesh, from.skin}];
        if (!mesh) mesh = ReadMesh(from);
        node.mesh = mesh;
        // One entry for each primitive, in the order in which ReadMesh adds surfaces, so material
        // i belongs to surface i. A primitive without a material gets an unset one.
        for (const tinygltf::Primitive& primitive : file.meshes.at(from.mesh).primitives) {
            node.materials.push_back(primitive.material < 0 ? nullptr
                                                            : materials.at(primitive.material));
        }
        if (from.skin < 0) return node;
        for (const int joint : file.skins.at(from.skin).joints) {
            node.joints.push_back(CheckedNode(joint));
        }
        return node;
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Node& node) const {
        auto mesh = std::make_shared<Mesh>();
        // Comes before the vertices, because ReadVertices takes the joint count from inverseBinds
        // and treats zero as a mesh without a skin.
        if (node.skin >= 0) {
            const tinygltf::Skin& skin = file.skins.at(node.skin);
            mesh->inverseBinds.resize(skin.joints.size());
            for (size_t i = 0; skin.inverseBindMatrices >= 0 && i < skin.joints.size(); ++i) {
                mesh->inverseBinds[i] = Elements(file, skin.inverseBindMatrices).Matrix(i);
            }
        }
        for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            // All primitives go into one vertex list, but each counts its indices from its own
            // first vertex, so ReadSurface needs to know where this one starts.
            const size_t firstVertex = mesh->vertices.size();
            ReadVertices(primitive, *mesh);
            ReadSurface(primitive, firstVertex, *mesh);
        }
        mesh->Finish();
        return mesh;
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto attribute = [&](const char* name) -> std::optional<Elements> {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::nullopt;
            return Elements(file, found->second);
        };
        const auto positions = attribute("POSITION"), normals = attribute("NORMAL"),
                   uvs = attribute("TEXCOORD_0"), colors = attribute("COLOR_0"),
                   joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
        const size_t jointCount = mesh.inverseBinds.size();
        Require(positions.has_value(), "a mesh has no positions");
        Require(jointCount == 0 || (joints && weights), "a skinned mesh has no weights");
        // The positions set the number of vertices. A longer attribute is cut off, and a shorter
        // one throws in Elements::Number.
        for (size_t i = 0; i < positions->Count(); ++i) {
            Vertex& vertex = mesh.vertices.emplace_back(Vertex{positions->Vector(i)});
            if (normals) vertex.normal = normals->Vector(i);
            if (uvs) vertex.uv = uvs->Vector(i);
            if (colors) vertex.color = ToBytes(Color::FromVector(colors->Vector(i, Vec4(1))));
            // Without a skin `weights` stays empty, even if the file has some. With one, every
            // vertex adds an entry, so weights[i] belongs to vertices[i] across all primitives.
            if (jointCount == 0) continue;
            mesh.weights.push_back(SortWeights(joints->Vector(i), weights->Vector(i), jointCount));
        }
    }

    void ReadSurface(const tinygltf::Primitive& primitive, size_t firstVertex, Mesh& mesh) const {
        const size_t firstIndex = mesh.indices.size();
        const size_t vertexCount = mesh.vertices.size() - firstVertex;
        if (primitive.indices < 0) {
            // Without indices the vertices form triangles in the order in which they are stored.
            for (size_t i = 0; i < vertexCount; ++i) mesh.indices.push_back(firstVertex + i);
        } else {
            const Elements indices(file, primitive.indices);
            for (size_t i = 0; i < indices.Count(); ++i) {
                const double index = indices.Number(i);
                // Compared with this primitive's own vertices, before the shift. With 100 vertices
                // ahead of it and 24 of its own, index 5 becomes 105 and index 24 is refused.
                Require(index >= 0 && index < vertexCount, "a triangle names a missing vertex");
                mesh.indices.push_back(firstVertex + static_cast<uint32_t>(index));
            }
        }
        mesh.surfaces.push_back({uint32_t(firstIndex), uint32_t(mesh.indices.size() - firstIndex)});
    }

    Asset<Material> ReadMaterial(const tinygltf::Material& from) const {
        // A material asset with this name wins over whatever the model file says about it.
        if (Asset<Material> named = Asset<Material>::Find(from.name)) return named;
        // A slash marks the name as a path to an asset, so its absence is worth a warning. A plain
        // name is taken as the model's own, and in both cases the material is then built from the
        // file.
        if (from.name.find('/') != std::string::npos) {
            log::Warning("a model names the missing material {}", from.name);
        }
        auto material = std::make_shared<Material>();
        const tinygltf::PbrMetallicRoughness& surface = from.pbrMetallicRoughness;
        if (surface.baseColorFactor.size() == 4) {
            material->color = Color::FromVector(glm::make_vec4(surface.baseColorFactor.data()));
        }
        if (surface.baseColorTexture.index >= 0) {
            // The index names a texture, which in turn names its image. A texture without an image
            // has a source of -1, which at() refuses.
            const int source = file.textures.at(surface.baseColorTexture.index).source;
            const std::vector<unsigned char>& bytes = file.images.at(source).image;
            // These bytes are still in their encoded form, because KeepImageBytes stored them
            // untouched.
            material->texture = Texture::FromBytes(std::string(bytes.begin(), bytes.end()));
        }
        material->twoSided = from.doubleSided;
        // Any other mode keeps the default blend of Material.
        if (from.alphaMode == "MASK") material->blend = Material::Blend::Cutout;
        if (from.alphaMode == "BLEND") material->blend = Material::Blend::Alpha;
        return material;
    }

    ModelFile::Clip ReadClip(const tinygltf::Animation& from) const {
        static const std::map<std::string, ModelFile::Property> kProperties{
            {"translation", ModelFile::Property::Position},
            {"rotation", ModelFile::Property::Rotation},
            {"scale", ModelFile::Property::Scale}};
        ModelFile::Clip clip{.name = from.name, .extras = ToJson(from.extras)};
        for (const tinygltf::AnimationChannel& target : from.channels) {
            const auto property = kProperties.find(target.target_path);
            // Channels that drive something else, such as morph weights, are left out and do not
            // count towards the clip's length.
            if (property == kProperties.end()) continue;
            ModelFile::Channel channel{CheckedNode(target.target_node), property->second};
            ReadKeys(from.samplers.at(target.sampler), channel);
            // The clip lasts as long as its longest channel: channels that end at 1.2 and 2
            // seconds give 2.
            clip.seconds = std::max(clip.seconds, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    void ReadKeys(const tinygltf::AnimationSampler& sampler, ModelFile::Channel& channel) const {
        const Elements times(file, sampler.input), values(file, sampler.output);
        // A spline's keys come between their two tangents, which are dropped.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        channel.stepped = sampler.interpolation == "STEP";
        channel.times.reserve(times.Count());
        channel.values.reserve(times.Count());
        for (size_t key = 0; key < times.Count(); ++key) {
            channel.times.push_back(times.Number(key));
            // A spline has three outputs for each key, the middle one being the value: key 2 reads
            // output 7. Too few outputs throw in Elements::Number.
            channel.values.push_back(values.Vector(spline ? key * 3 + 1 : key));
        }
    }

    const tinygltf::Model& file;
    std::vector<Asset<Material>> materials;
    /// By mesh and skin.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes;
};

// Takes the place of tinygltf's own image decoder and stores the bytes as they are, leaving the
// decoding to Texture::FromBytes.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

std::shared_ptr<ModelFile> ModelFile::Load(const std::string&, const std::filesystem::path& file) {
    // An unreadable file becomes an empty text, which the parser refuses, so it ends in an
    // exception like a damaged one.
    return FromBytes(files::Read(file).value_or(""));
}

std::shared_ptr<ModelFile> ModelFile::FromBytes(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageBytes, nullptr);
    // A model may be downloaded, so it is not let near any other file.
    parser.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a binary glTF file: " + error);
    }
    return std::make_shared<ModelFile>(Reader(file).Read());
}

// Gives the first clip of that name, or null. The pointer leads into `clips`, so it is valid only
// while the model lives and that list is unchanged.
const ModelFile::Clip* ModelFile::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine

/*
 * Builds a tree of nodes from a model file and gives each part that has a mesh a plain or a
 * skinned renderer. The ending of a part's name becomes the mask of levels at which it shows, and
 * the highest level found is kept. Renderers point back to the model, whose `LevelFor` turns the
 * height of the view into a level to test against that mask.
 */
#include "engine/render/model.h"

#include <bit>

#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

/// A bit for each digit after "_LOD" at the end of the name; all of them without that ending.
int LevelsOf(std::string_view name) {
    constexpr std::string_view kMark = "_LOD";
    const size_t at = name.rfind(kMark);
    if (at == std::string_view::npos) return ~0;
    int mask = 0;
    // "_LOD01" sets bits 0 and 1, which makes 3. Anything but a digit after the mark, as in
    // "_LOD1_left", means that the name has no such ending.
    for (const char digit : name.substr(at + kMark.size())) {
        if (digit < '0' || digit > '9') return ~0;
        mask |= 1 << (digit - '0');
    }
    return mask ? mask : ~0;
}

}  // namespace

REGISTER(Model);

Ref<Node> Model::Create(const Asset<ModelFile>& file, NodeOf parent, bool castShadows) {
    if (!file.Get()) return nullptr;
    const Ref<Node> root = Node::Create(file.Name(), parent);
    // Has to come before `OnBuilt`, which hands the layer on to the parts.
    if (parent) root->layer = parent->layer;
    const Ref<Model> model = root->Add<Model>();
    model->file = file;
    model->castShadows = castShadows;
    model->OnBuilt();
    return root;
}

void Model::OnBuilt() {
    if (!file.Get()) return;
    const std::vector<ModelFile::Node>& parts = file->nodes;
    std::vector<Ref<Node>> made;
    // All nodes are made before any is linked, because parents and joints are given as indices and
    // may point to a later part.
    for (const ModelFile::Node& part : parts) made.push_back(Node::Create(part.name, node));
    for (size_t i = 0; i < parts.size(); ++i) {
        const ModelFile::Node& part = parts[i];
        if (part.parent >= 0) made[i]->SetParent(made[part.parent], Keep::Local);
        made[i]->layer = node->layer;
        // Set after the parent, since the file gives the pose relative to it.
        made[i]->SetLocalPose(part.position, part.rotation);
        made[i]->SetLocalScale(part.scale);
        if (part.extras["active"] == json::Value(false)) made[i]->SetActive(false);
        if (part.mesh) AddRenderer(part, *made[i], made);
    }
}

void Model::AddRenderer(const ModelFile::Node& part, Node& owner, std::span<const Ref<Node>> made) {
    Ref<MeshRenderer> renderer;
    if (part.joints.empty()) {
        renderer = owner.Add<MeshRenderer>();
    } else {
        const Ref<SkinnedMeshRenderer> skinned = owner.Add<SkinnedMeshRenderer>();
        for (const int joint : part.joints) skinned->bones.push_back(made[joint]);
        renderer = skinned;
    }
    renderer->mesh = part.mesh;
    renderer->materials = part.materials;
    renderer->castShadows = castShadows;
    renderer->model = this;
    renderer->lodMask = LevelsOf(part.name);
    if (renderer->lodMask != ~0) {
        // The highest bit set is the coarsest level of this part: mask 3 has a bit width of 2, so
        // level 1.
        coarsestLevel =
            std::max<int>(coarsestLevel, std::bit_width<unsigned>(renderer->lodMask) - 1);
    }
}

int Model::LevelFor(float viewHeight) const {
    const float share = lodSize * Quality::Current().lodBias / viewHeight;
    // Counts the thresholds that the share has fallen below. With a size of 18, a bias of 1 and a
    // view of 100 units the share is 0.18, below 0.3 but not 0.1: level 1. The cap below keeps a
    // model with fewer levels from vanishing.
    const auto passed = std::ranges::count_if(lodHeights, [&](float low) { return share < low; });
    return std::min(static_cast<int>(passed), coarsestLevel);
}

}  // namespace engine

/*
 * Assembles node trees from the parts that recipes describe. A figure starts from the skeleton,
 * gains a skin and sockets, and then takes its parts: skinned ones hang on the skin, mounted ones
 * under a bone or socket. Bones must be added first, so that node indices equal bone ids, and
 * sockets before parts, which look their mounts up by name. A prop has no skeleton, and its parts
 * are moved to lie around the bone that carries it.
 */
#include "content_builder/figures/figure_model.h"

#include "content_builder/figures/figure_parts.h"

namespace builder {
namespace {

int FindNode(const Model& model, std::string_view name) {
    const auto node = std::ranges::find(model.nodes, name, &Model::Node::name);
    return node == model.nodes.end() ? -1 : static_cast<int>(node - model.nodes.begin());
}

Mesh Rigid(Mesh mesh, glm::vec3 origin) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.position -= origin;
        vertex.joints = {};
        vertex.weights = {};
    }
    return mesh;
}

/// Parts of one name become the surfaces of one node.
void AddSurface(Model& model, Model::Node node, Model::Surface surface) {
    // A part without triangles makes no node. For a name already present, the first part's parent
    // and skin stand, and just the surface is added.
    if (surface.mesh.indices.empty()) return;
    int index = FindNode(model, node.name);
    if (index < 0) index = model.Add(std::move(node));
    model.nodes[index].surfaces.push_back(std::move(surface));
}

void AddPart(Model& model, const FigurePart& part, const std::string& name) {
    if (part.mount.empty())
        return AddSurface(model, {.name = name, .skin = 0}, {part.mesh, part.material});
    const int parent = FindNode(model, part.mount);
    if (parent < 0) throw std::runtime_error("there is no bone or socket \"" + part.mount + "\"");
    // Taking away the mount's position is enough, since bones and sockets are given offsets here
    // and no rotation.
    AddSurface(model, {.name = name, .parent = parent},
               {Rigid(part.mesh, model.ToModelSpace(parent)[3]), part.material});
}

}  // namespace

Model SkeletonModel() {
    Model model;
    for (int id = 0; id < bone::Count; ++id) {
        const BoneInfo& info = Skeleton()[id];
        model.Add(
            {.name = std::string(info.name), .parent = info.parent, .position = RestOffset(id)});
    }
    return model;
}

Model FigureModel(const Recipe& figure, const RecipeBook& book) {
    Model model = SkeletonModel();
    // The skin covers the bones before `Bat`, numbered from 0, so a vertex's joint number is both
    // its slot in the skin and its bone's id.
    model.skins.push_back({.name = "Cricketer", .joints = std::vector<int>(bone::Bat)});
    std::iota(model.skins[0].joints.begin(), model.skins[0].joints.end(), 0);
    for (const Socket& socket : kSockets) {
        model.Add(
            {.name = std::string(socket.name), .parent = socket.parent, .position = socket.offset});
    }
    for (const FigurePart& part : BuildParts(figure, book, Detail::Near)) {
        AddPart(model, part, part.whole ? part.name : part.name + "_LOD0");
    }
    for (const FigurePart& part : BuildParts(figure, book, Detail::Far)) {
        // Whole parts were added above under their plain name, without a level suffix, and are
        // skipped here.
        if (!part.whole) AddPart(model, part, part.name + "_LOD1");
    }
    return model;
}

Model PropModel(const Recipe& prop, const RecipeBook& book) {
    const auto on = prop.variables.find("on");
    const int carrier = on == prop.variables.end() ? bone::Root : FindBone(on->second).value();
    Model model;
    for (const FigurePart& part : BuildParts(prop, book, Detail::Near)) {
        AddSurface(model, {.name = part.name},
                   {Rigid(part.mesh, Skeleton()[carrier].rest), part.material});
    }
    return model;
}

}  // namespace builder

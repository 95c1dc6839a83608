/*
 * Turns recipe lines into named meshes with materials, and bends such meshes into a pose. Building
 * works through a model's lines in order and calls itself for a mounted prop, whose parts join the
 * list as rigid pieces.
 */
#include "content_builder/figures/figure_parts.h"

namespace builder {

RecipeBook ReadRecipeBook(const Path& folder, std::string_view extension) {
    RecipeBook book;
    for (const Path& file : FilesBelow(folder, extension)) {
        book.Read(ReadFile(file), file.filename().string());
    }
    return book;
}

std::vector<FigurePart> BuildParts(const Recipe& model, const RecipeBook& book, Detail detail) {
    std::vector<FigurePart> parts;
    for (RecipeLine& line : model.Lines()) {
        const std::string word = line.Word();
        const std::string name = line.Word();
        if (word == "mount") {
            const std::string mount = line.Word();
            const Recipe& prop = book.Find(line.Word());
            for (FigurePart& part : BuildParts(prop, book, detail)) {
                // The prop's parts take the name from the mount line, so they become surfaces of
                // one node, but keep their own materials.
                parts.push_back({name, part.material, std::move(part.mesh), mount,
                                 prop.flags.contains("whole")});
            }
            continue;
        }
        if (word != "part" && word != "add") line.Fail("expected part, add or mount");
        if (word == "part") parts.push_back({name, line.Word()});
        // The search runs from the end, so shapes go to the latest part of that name. After "part
        // Body Cloth" and "part Body Skin", "add Body" extends the Skin one.
        const auto backwards = parts | std::views::reverse;
        const auto part = std::ranges::find(backwards, name, &FigurePart::name);
        if (part == backwards.end()) line.Fail("there is no part \"" + name + "\" to add to");
        while (!line.AtEnd()) {
            part->mesh.Append(BuildLoft(book.Find(line.Word()), model.variables, detail));
        }
    }
    return parts;
}

Mesh Skinned(Mesh mesh, const Pose& pose) {
    for (Vertex& vertex : mesh.vertices) {
        glm::vec3 position(0);
        glm::vec3 normal(0);
        for (int slot = 0; slot < 4; ++slot) {
            const int id = vertex.joints[slot];
            // Each bone moves the vertex as an offset from its own rest position; the weights then
            // blend the results.
            position += pose[id] * (vertex.position - Skeleton()[id].rest) * vertex.weights[slot];
            normal += pose[id].rotation * vertex.normal * vertex.weights[slot];
        }
        vertex.position = position;
        vertex.normal = normal;
    }
    return mesh;
}

}  // namespace builder

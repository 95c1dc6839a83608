/*
 * Turns recipes into meshes paired with paint. Shapes come from the content folder, while
 * materials and textures are read from the built output, so those must exist before a figure is
 * dressed. Loaded textures are kept in a map without a lock, so one Dresser shouldn't be shared
 * between threads.
 */
#include "content_builder/portraits/dresser.h"

#include "content_builder/formats/recipe.h"

namespace builder {

Dresser::Dresser(const Path& content, Path built)
    : built(std::move(built)), shapes(ReadRecipeBook(content / "models", ".shape")) {}

std::shared_ptr<const Image> Dresser::Texture(const std::string& path) {
    // A reference to the map's own slot, which is null on first use. If loading throws it stays
    // null, and the next call tries again.
    std::shared_ptr<const Image>& texture = textures[path];
    if (!texture) {
        texture = std::make_shared<Image>(
            Image::FromPng(ReadFile(built / "resources" / (path + ".png"))));
    }
    return texture;
}

// Without a texture the colour stands alone; a missing colour means white and a missing shine
// means 0.
Paint Dresser::PaintOf(const std::string& material) {
    const auto file = ReadRecipe(built / "resources" / (material + ".mat"));
    const Element element = file->document_element();
    const std::string texture = element.attribute("texture").value();
    return {texture.empty() ? nullptr : Texture(texture),
            HexColour(element.attribute("color").as_string("#ffffff")),
            element.attribute("shine").as_float()};
}

std::vector<PaintedMesh> Dresser::Plain(std::string_view model, Detail detail) {
    std::vector<PaintedMesh> meshes;
    for (FigurePart& part : BuildParts(shapes.Find(model), shapes, detail)) {
        meshes.push_back({std::move(part.mesh), PaintOf(part.material)});
    }
    return meshes;
}

std::vector<PaintedMesh> Dresser::AsCard(const Look& look, Detail detail) {
    Recipe figure = shapes.Find(fmt::format("Figures/{}{}", look.female ? "Female" : "Male",
                                            look.bowler ? "Bowler" : "Batsman"));
    // Set on this call's own figure before its parts are built: head 3 selects "S3".
    figure.variables["head"] = fmt::format("S{}", look.head);
    std::vector<PaintedMesh> meshes;
    for (FigurePart& part : BuildParts(figure, shapes, detail)) {
        // The recipe's own hair is dropped because the look's style is added below.
        if (part.name == "Helmet" || part.name == "Hair") continue;
        Paint paint = PaintOf(part.name == "Costume" ? "Materials/Jersey/Male/" + look.jersey
                                                     : part.material);
        // Only the texture is replaced; colour and gloss still come from the part's material.
        if (part.name == "Face" || part.name == "Skin") {
            paint.texture = Texture(fmt::format("characterfacetextures/T{}", look.face));
        }
        meshes.push_back({std::move(part.mesh), paint});
    }
    // Style 0 adds no hair. Otherwise the model's own paint gives way to the look's hair colour.
    if (look.hairStyle > 0) {
        for (PaintedMesh& hair : Plain(fmt::format("Hair/H{}", look.hairStyle), detail)) {
            meshes.push_back({std::move(hair.mesh), PaintOf("Materials/Hair/" + look.hairColour)});
        }
    }
    // Takes just the first mesh, so the ball's recipe must yield at least one part.
    if (look.bowler) meshes.push_back(Plain("Props/PortraitBall", detail).front());
    return meshes;
}

std::vector<PaintedMesh> Posed(std::vector<PaintedMesh> meshes, const Pose& pose) {
    for (PaintedMesh& painted : meshes) painted.mesh = Skinned(std::move(painted.mesh), pose);
    return meshes;
}

}  // namespace builder

// Builds the grounds and props of content/scenery.

#include "content_builder/frame/step.h"
#include "content_builder/scenery/modeller.h"

namespace builder {
namespace {

void MakeModels(const Path& file, const Path& partsFile, Outputs& outputs) {
    // The elements are handles into these documents, which must live until the models are made.
    const auto recipes = ReadRecipe(file), partsDocument = ReadRecipe(partsFile);
    const Element parts = partsDocument->document_element();
    for (const Element recipe : recipes->document_element().children("Model")) {
        const std::string path = recipe.attribute("path").value();
        // A recipe with lights yields one model for each of them and no unlit one: path "Oval"
        // with the light "Night" gives "OvalNight.glb".
        if (!recipe.child("Light")) outputs[path + ".glb"] = MakeScenery(recipe, parts).ToGlb();
        for (const Element light : recipe.children("Light")) {
            outputs[path + light.attribute("name").value() + ".glb"] =
                MakeScenery(recipe, parts, light).ToGlb();
        }
    }
}

void PlanScenery(Plan& plan) {
    const Path parts = plan.content / "scenery/parts.xml";
    for (const Path& file : FilesBelow(plan.content / "scenery/models", ".xml")) {
        // The shared parts count as an input of each file, as its recipes may use them. The step
        // copies both paths, because the loop's own are gone when it runs later.
        plan.Add({.name = file.filename(), .inputs = {file, parts}, .make = [=](Outputs& outputs) {
                      MakeModels(file, parts, outputs);
                  }});
    }
}

CONTENT_STEP(PlanScenery, Stage::Make);

}  // namespace
}  // namespace builder

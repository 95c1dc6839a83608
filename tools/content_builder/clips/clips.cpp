/*
 * Plans one job for each kind of clip. When a job runs, it reads the recipes, bakes those of its
 * kind, adds each as an animation to one skeleton model and writes that as a .glb file. The same
 * baked clips then go to the set's describe function, so the tables and prefabs agree with the
 * animations.
 */
#include "content_builder/clips/clip_export.h"
#include "content_builder/figures/figure_model.h"
#include "content_builder/figures/figure_parts.h"
#include "content_builder/frame/step.h"

namespace builder {
namespace {

using Clips = std::vector<BakedClip>;

/// The clips of one kind make one file, and whatever the game reads about them besides.
struct ClipSet {
    // Selects the recipes through RecipeBook::OfKind.
    const char* kind;
    const char* file;
    // Null for a kind that needs nothing besides its model.
    void (*describe)(Outputs&, const Clips&) = nullptr;
};

const ClipSet kClipSets[] = {
    {"general", "General"},
    {"umpiring", "Umpiring"},
    {"cutscene", "CutScenes"},
    {"batting", "Batting",
     [](Outputs& outputs, const Clips& clips) {
         outputs["resources/batting_animations.xml"] = BattingTable(clips);
         outputs["prefabs/figures/GrabPoints.xml"] = MarkPrefab("GrabPoints", clips);
     }},
    {"bowling", "Bowling",
     [](Outputs& outputs, const Clips& clips) {
         outputs["prefabs/figures/ReleasePoints.xml"] = MarkPrefab("ReleasePoints", clips);
     }},
    {"fielding", "Fielding",
     [](Outputs& outputs, const Clips& clips) {
         outputs["resources/fielder_animations.xml"] = CatchTable("fielder_animations", clips);
     }},
    {"keeping", "Keeping",
     [](Outputs& outputs, const Clips& clips) {
         outputs["resources/keeper_animations.xml"] = CatchTable("keeper_animations", clips);
     }},
};

void PlanClips(Plan& plan) {
    const Path folder = plan.content / "animation";
    for (const ClipSet& set : kClipSets) {
        // The whole folder is the input of every set, because BakeClip is given the book of all
        // recipes and not just those of one kind. The lambda copies the set and the folder, so it
        // doesn't depend on this function's variables.
        plan.Add({.name = set.file, .inputs = {folder}, .make = [=](Outputs& outputs) {
                      const RecipeBook book = ReadRecipeBook(folder, ".clip");
                      Clips clips;
                      Model model = SkeletonModel();
                      for (const Recipe* clip : book.OfKind(set.kind)) {
                          clips.push_back(BakeClip(*clip, book));
                          // The order of the animations in the model is that of the recipes from
                          // OfKind.
                          model.animations.push_back(ToAnimation(clips.back()));
                      }
                      outputs[fmt::format("resources/Models/Clips/{}.glb", set.file)] =
                          model.ToGlb();
                      if (set.describe) set.describe(outputs, clips);
                  }});
    }
}
CONTENT_STEP(PlanClips, Stage::Make, "figures");

}  // namespace
}  // namespace builder

/*
 * Plans one job for each card picture and each bat picture. A card job dresses a figure from its
 * look, poses it with the start of a clip, photographs it and encodes the result as PNG. A bat job
 * does the same with a lone prop and a hand-made pose. Planning itself reads only the cast, the
 * shape recipes and the built face textures; the drawing waits for the jobs.
 */
#include "content_builder/clips/baked_clip.h"
#include "content_builder/formats/recipe.h"
#include "content_builder/frame/fingerprints.h"
#include "content_builder/frame/step.h"
#include "content_builder/portraits/dresser.h"

namespace builder {
namespace {

const StudioCamera kPortraitCamera{{0, 16.2f, 45}, {0, 15.05f, 0}, 7.9f, 512, 512};
/// A card in another kit than its own is only shown on the match's card, at most 250 across: half
/// the size costs a quarter of the bytes, and that picture is drawn for every card.
const StudioCamera kOtherKitCamera = [] {
    // Eye, target and view height are kept, so both sizes frame the figure alike.
    StudioCamera camera = kPortraitCamera;
    camera.width = camera.height = 256;
    return camera;
}();
const StudioCamera kBatCamera{{0, 0, 60}, {0, 0, 0}, 7.6f, 512, 512};
constexpr std::array kBatterPoses{"PortraitBatter", "PortraitBatterShouldered"};
constexpr std::array kBowlerPoses{"PortraitBowler", "PortraitSpinner"};

std::string Png(Image picture) {
    picture.BleedEdges();
    return picture.ToPng();
}

std::string Portrait(const Look& look, const StudioCamera& camera, const Path& content,
                     const Path& built) {
    const RecipeBook clips = ReadRecipeBook(content / "animation", ".clip");
    // The seed is the look's id, so the choice doesn't hang on the order in which jobs run.
    const char* pose = Dice("pose " + look.id).Pick(look.bowler ? kBowlerPoses : kBatterPoses);
    // Each job makes its own Dresser, since jobs run on several threads and its texture map has no
    // lock.
    const auto figure = Dresser(content, built).AsCard(look, Detail::Portrait);
    return Png(Photograph(Posed(figure, BakeClip(clips.Find(pose), clips).PoseAt(0)), camera));
}

/// Corner to corner, turned a little to show its edge.
std::string BatPicture(const std::string& bat, const Path& content, const Path& built) {
    Pose pose = RestPose();
    // The right-hand turn applies first: -14 degrees about y, then 42 about z.
    const glm::quat turn = glm::angleAxis(glm::radians(42.0f), glm::vec3(0, 0, 1)) *
                           glm::angleAxis(glm::radians(-14.0f), glm::vec3(0, 1, 0));
    // The offset turns with the bat: (0, 2.8, 0) becomes about (-1.87, 2.08, 0).
    pose[bone::Bat] = {turn * glm::vec3(0, 2.8f, 0), turn};
    return Png(
        Photograph(Posed(Dresser(content, built).Plain(bat, Detail::Portrait), pose), kBatCamera));
}

void PlanPortraits(Plan& plan) {
    const Path content = plan.content;
    const Path built = plan.output;
    std::vector<Path> inputs{content / "models", content / "art/figures",
                             content / "animation/basics.clip",
                             content / "animation/portraits.clip"};
    // The first file names the job, so it must differ between looks. The face texture is an
    // earlier stage's output, so its fingerprint goes into the recipe and a changed face changes
    // the job. Reading it here means it must exist at planning time, or planning throws.
    const auto add = [&](const Look& look, const std::vector<std::string>& files,
                         const StudioCamera& camera = kPortraitCamera) {
        plan.Add(
            {.name = files.front(),
             .inputs = inputs,
             .recipe = fmt::format(
                 "{} {} {} {} {} {} {} {}", look.female, look.bowler, look.jersey, look.head,
                 look.hairStyle, look.hairColour, camera.width,
                 Fingerprint(ReadFile(
                     built / fmt::format("resources/characterfacetextures/T{}.png", look.face)))),
             .make = [=](Outputs& outputs) {
                 // Everything is captured by value, because the look, the list of files and this
                 // function's locals may be gone when the job runs. One drawing then serves every
                 // file in the list.
                 const auto picture = Portrait(look, camera, content, built);
                 for (const std::string& file : files) outputs[file] = picture;
             }});
    };
    const Cast cast = Cast::Read(content);
    const std::string builtIn = "resources/UI/Cards/Players/Unlocked/";
    // These cards are written twice, once to be served and once to be built in; the groups below
    // are only built in.
    for (const Look& look : cast.cards)
        add(look, {"served/images/cards/" + look.id + ".png", builtIn + look.id + ".png"});
    for (const std::vector<Look>* looks : {&cast.countries, &cast.worldCup})
        for (const Look& look : *looks) add(look, {builtIn + look.id + ".png"});
    for (const Look& look : cast.otherKits)
        add(look, {builtIn + look.id + ".png"}, kOtherKitCamera);

    constexpr std::string_view kBats = "Bats/";
    const RecipeBook shapes = ReadRecipeBook(content / "models", ".shape");
    for (const Recipe* prop : shapes.OfKind("prop")) {
        if (!prop->name.starts_with(kBats)) continue;
        plan.Add(
            {.name = prop->name, .inputs = inputs, .make = [=, bat = prop->name](Outputs& outputs) {
                 outputs["served/images/bats/" + bat.substr(kBats.size()) + ".png"] =
                     BatPicture(bat, content, built);
             }});
    }
}
// Derive, because planning and drawing read textures and materials from the output folder.
// RegisterStep adds this file's own folder and "formats" to the two named here.
CONTENT_STEP(PlanPortraits, Stage::Derive, "figures", "clips");

}  // namespace
}  // namespace builder

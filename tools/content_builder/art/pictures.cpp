// Draws the SVG files of content/art.

#include "content_builder/art/svg_sheet.h"
#include "content_builder/formats/image.h"
#include "content_builder/frame/step.h"

namespace builder {
namespace {

void AddPicture(Plan& plan, const SvgPicture& picture) {
    // The path "/icons/bat" gives the stem "icons/bat", and "icons/bat" gives
    // "resources/icons/bat".
    const std::string stem =
        picture.path.starts_with('/') ? picture.path.substr(1) : "resources/" + picture.path;
    // The recipe holds the slice and the document, the texts that the outputs are made from. The
    // lambda copies the picture, since the vector it comes from is gone once PlanPictures moves on
    // to the next file.
    plan.Add({.name = picture.path,
              .recipe = picture.slice + picture.document,
              .make = [=](Outputs& outputs) {
                  outputs[stem + ".png"] = SvgToPng(picture.document);
                  if (picture.slice.empty()) return;
                  outputs[stem + ".sprite"] =
                      fmt::format("<Sprite border=\"{}\"/>\n", picture.slice);
              }});
}

void PlanPictures(Plan& plan) {
    const Path folder = plan.content / "art";
    for (const Path& file : FilesBelow(folder, ".svg")) {
        try {
            for (const SvgPicture& picture : SplitSvg(NameBelow(folder, file), ReadFile(file))) {
                AddPicture(plan, picture);
            }
        } catch (const std::exception& error) {
            // The messages of SplitSvg don't name the file, so its path is put in front.
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

CONTENT_STEP(PlanPictures, Stage::Make);

}  // namespace
}  // namespace builder

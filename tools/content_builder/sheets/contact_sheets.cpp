/*
 * Photographs figures, jerseys and clips, and lays them out with the finished portraits on
 * numbered PNG pages. Each Write function fills a Sheet of its own, which starts a new page by
 * itself when one is full. The caller must still call Finish at the end, or the last page is never
 * written. With a filter, only the strips of matching clips are made.
 */
#include "content_builder/sheets/contact_sheets.h"

#include <regex>

#include "content_builder/clips/baked_clip.h"
#include "content_builder/portraits/dresser.h"

namespace builder {
namespace {

using glm::vec3;

constexpr int kSheetWidth = 1980;
constexpr int kSheetHeight = 1500;

/// Pictures in rows, on as many pages as they need.
class Sheet {
public:
    explicit Sheet(Path stem) : stem(std::move(stem)) {}

    void Add(const Image& picture, const std::string& caption = "") {
        // A new row starts below by the height of the incoming picture, so the rows come out even
        // when the pictures of a sheet share one height.
        if (left + picture.Width() > kSheetWidth) {
            left = 0;
            top += picture.Height();
        }
        if (top + picture.Height() > kSheetHeight) Finish();
        page.Draw(picture, left, top);
        captions += fmt::format(R"(<text x="{}" y="{}">{}</text>)", left + 4, top + 15, caption);
        left += picture.Width();
        bottom = top + picture.Height();
    }

    void Finish() {
        // Nothing has been drawn since the last page, so no file is written. This makes it
        // harmless to finish an empty sheet.
        if (bottom == 0) return;
        Image cropped(kSheetWidth, bottom, HexColour("#5f8f6b"));
        cropped.Draw(page, 0, 0);
        // The captions are drawn last, in a single SVG over the whole page, so that no picture
        // covers them.
        cropped.Draw(Image::FromSvg(fmt::format(
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                         R"(font-family="Lato" font-size="15" fill="#fff">{}</svg>)",
                         kSheetWidth, bottom, captions)),
                     0, 0);
        WriteFile(fmt::format("{}_{}.png", stem.string(), ++pages), cropped.ToPng());
        page = Image(kSheetWidth, kSheetHeight);
        captions.clear();
        // The page count is kept, so the next page gets the next number.
        left = top = bottom = 0;
    }

private:
    Path stem;
    Image page{kSheetWidth, kSheetHeight};
    std::string captions;
    int left = 0, top = 0, bottom = 0, pages = 0;
};

/// Who acts the clips of a kind, and from where they are seen.
struct Showing {
    const char* kind;
    const char* figure;
    // An offset added to the point looked at, not a place in the world.
    vec3 from;
};
constexpr Showing kShowings[] = {
    {"general", "Figures/MaleFielder", {70, 14, 50}},
    {"batting", "Figures/MaleBatsman", {52, 14, 70}},
    {"bowling", "Figures/MaleBowler", {78, 14, 38}},
    {"fielding", "Figures/MaleFielder", {58, 14, 64}},
    {"keeping", "Figures/MaleKeeper", {35, 14, 80}},
    {"umpiring", "Figures/MaleUmpire", {20, 14, 85}},
};

/// Nine frames; where there is a ball, the fourth is the one that meets it.
std::vector<float> MomentsOf(const BakedClip& clip) {
    if (!clip.mark) {
        std::vector<float> moments;
        // The moments run from 0 to 8/9 of the length; the end itself is not drawn.
        for (int frame = 0; frame < 9; ++frame) moments.push_back(clip.Length() * frame / 9);
        return moments;
    }
    // The spacing is tightest around the mark. In a clip of 3 seconds with the mark at 1, the
    // frames fall at 0.4, 0.72, 0.88, 1, 1.12, 1.32, 1.8, 2.3 and 3.
    const float at = clip.mark->time;
    const float lead = std::min(at, 0.6f);
    const float rest = clip.Length() - at;
    const float follow = std::min(rest, 1.7f);
    return {
        at - lead,           at - lead * 0.47f, at - lead * 0.2f,  at,       at + follow * 0.07f,
        at + follow * 0.19f, at + rest * 0.4f,  at + rest * 0.65f, at + rest};
}

void AddStrip(Sheet& sheet, const BakedClip& clip, const std::vector<PaintedMesh>& figure,
              vec3 from, int width) {
    // Goes to the first picture of the strip; the exchange below leaves it empty for the others.
    std::string caption = clip.name;
    for (float moment : MomentsOf(clip)) {
        const Pose& pose = clip.PoseAt(moment);
        const vec3 hips = pose[bone::Hips].position;
        // The camera follows the hips, but never aims lower than 11.5, so a figure that goes down
        // is seen to sink in the picture.
        const vec3 target(hips.x, std::max(11.5f, hips.y), hips.z);
        sheet.Add(Photograph(Posed(figure, pose),
                             {target + from, target, 26, width, width * 9 / 8, true}),
                  std::exchange(caption, ""));
    }
}

void WriteFigures(Dresser& dresser, const RecipeBook& clips, const Path& folder) {
    const Pose pose = BakeClip(clips.Find("StandIdle"), clips).PoseAt(0);
    Sheet sheet(folder / "figures");
    for (const Recipe* figure : dresser.Shapes().OfKind("figure")) {
        // Near from the front and from behind, then far from the front. Pictures 220 wide fit nine
        // to a row, so three figures share each row.
        for (const auto& [detail, from] : {std::pair(Detail::Near, vec3(35, 6, 80)),
                                           {Detail::Near, vec3(-45, 6, -75)},
                                           {Detail::Far, vec3(35, 6, 80)}}) {
            const auto meshes = Posed(dresser.Plain(figure->name, detail), pose);
            // The caption gives the triangles of the detail shown, so the near and far versions
            // can be compared.
            size_t triangles = 0;
            for (const PaintedMesh& painted : meshes) triangles += painted.mesh.TriangleCount();
            const vec3 target(0, 9.3f, 0);
            sheet.Add(Photograph(meshes, {target + from, target, 21, 220, 500, true}),
                      fmt::format("{} {}", figure->name, triangles));
        }
    }
    sheet.Finish();
}

void WriteJerseys(Dresser& dresser, const RecipeBook& clips, const Path& built,
                  const Path& folder) {
    const Pose pose = BakeClip(clips.Find("stand_idle"), clips).PoseAt(0);
    Sheet sheet(folder / "jerseys");
    for (const Path& file : FilesBelow(built / "resources/Materials/Jersey/Male")) {
        // Everything but the jersey is fixed, so the pictures differ only in that.
        const Look look{
            .bowler = true, .jersey = file.stem(), .hairStyle = 1, .hairColour = "black"};
        sheet.Add(Photograph(Posed(dresser.AsCard(look, Detail::Near), pose),
                             {{15, 16, 80}, {0, 12.6f, 0}, 14, 180, 300}),
                  look.jersey);
    }
    sheet.Finish();
}

void WritePortraits(const Path& built, const Path& folder) {
    Sheet sheet(folder / "portraits");
    for (const char* pictures : {"served/images/cards", "served/images/bats"}) {
        // Reads pictures from the built output, so they have to be made before this runs.
        for (const Path& file : FilesBelow(built / pictures)) {
            sheet.Add(Image::FromPng(ReadFile(file)).Shrunk(2), file.stem());
        }
    }
    sheet.Finish();
}

}  // namespace

void WriteContactSheets(const Path& content, const Path& built, const Path& folder,
                        const std::string& clipFilter) {
    Dresser dresser(content, built);
    const RecipeBook clips = ReadRecipeBook(content / "animation", ".clip");
    if (clipFilter.empty()) {
        WriteFigures(dresser, clips, folder);
        WriteJerseys(dresser, clips, built, folder);
        WritePortraits(built, folder);
    }
    // An empty expression is found in every name, so without a filter all clips of the listed
    // kinds are drawn.
    const std::regex wanted(clipFilter);
    for (const Showing& showing : kShowings) {
        const auto figure = dresser.Plain(showing.figure, Detail::Near);
        Sheet sheet(folder / showing.kind);
        for (const Recipe* clip : clips.OfKind(showing.kind)) {
            if (!std::regex_search(clip->name, wanted)) continue;
            // Nine frames of 220 fill a row with one clip; at 110, two clips share it.
            AddStrip(sheet, BakeClip(*clip, clips), figure, showing.from,
                     kSheetWidth / (clipFilter.empty() ? 18 : 9));
        }
        sheet.Finish();
    }
}

}  // namespace builder

/*
 * Puts small recipes through the SVG splitter, the scenery modeller, the GLB writer and the sound
 * renderer, and checks the finished product of each. Pictures and sounds are encoded and decoded
 * again first, so the file formats are tested along with the rendering. The fixture owns the
 * parsed XML for as long as a test runs.
 */
#include <gmock/gmock.h>

#include "content_builder/art/svg_sheet.h"
#include "content_builder/formats/image.h"
#include "content_builder/scenery/modeller.h"
#include "content_builder/sound/arrangement.h"

namespace builder {
namespace {

class RecipesTest : public testing::Test {
protected:
    // Loading replaces the tree of the previous call, so an Element from an earlier Parse must not
    // be used after the next one.
    Element Parse(const std::string& xml) {
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return document.document_element();
    }

    // Elements are handles into this document and don't keep it alive, which is why it is a member
    // and not a local of Parse.
    pugi::xml_document document;
};

TEST_F(RecipesTest, ASheetGivesEachVariantItsOwnColoursAndOnlyTheDefinitionsItUses) {
    const std::vector pictures = SplitSvg("sheet", R"svg(<svg>
        <defs><linearGradient id="face"><stop stop-color="{tint}"/></linearGradient>
              <rect id="tile" width="2" height="4" fill="url(#face)"/><g id="unused"/></defs>
        <symbol id="Tile{name}" viewBox="0 0 4 4" width="8" height="8" data-slice="1 2 3 4">
          <variant name="Red" tint="#ff0000"/><variant name="Blue" tint="#0000ff"/><use href="#tile"/>
        </symbol></svg>)svg");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].path, "TileBlue");
    EXPECT_EQ(pictures[1].slice, "1 2 3 4");
    // The tile is kept because the symbol uses it, and the gradient because the tile's fill refers
    // to it; nothing refers to this group.
    EXPECT_THAT(pictures[1].document, testing::Not(testing::HasSubstr("unused")));

    const Image blue = Image::FromPng(SvgToPng(pictures[1].document));
    // The viewBox of 4 units is drawn 8 pixels wide, so the tile's 2 units cover columns 0 to 3.
    // Column 4 is the first clear one, and it still has to be blue, or smoothing would mix a dark
    // fringe into the edge.
    EXPECT_EQ(blue.At(3, 7), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(blue.At(4, 7), glm::vec4(0, 0, 1, 0)) << "the colour runs on past the edge";
}

TEST_F(RecipesTest, SolidShapesFaceOutwardsEvenWhenMirrored) {
    for (const char* shape :
         {R"(<Box at="0 1 0" size="2 4 3" taper="0.5"/>)",
          R"(<Lathe profile="0 4 2 3 0 1" sides="6"/>)", R"(<Beam path="0 0 0 0 5 0"/>)"}) {
        // A scale of -1 on one axis turns the winding of every triangle round, so the modeller has
        // to turn it back.
        for (const char* scale : {"1", "-1 1 1"}) {
            const Model model = MakeScenery(
                Parse(fmt::format(
                    R"(<Model><Node name="N"><Group scale="{}">{}</Group></Node></Model>)", scale,
                    shape)),
                {});
            const Mesh& mesh = model.nodes.at(0).surfaces.at(0).mesh;
            ASSERT_GE(mesh.TriangleCount(), 6u);
            for (size_t at = 0; at < mesh.indices.size(); at += 3) {
                const auto corner = [&](int n) {
                    return mesh.vertices[mesh.indices[at + n]].position;
                };
                const glm::vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
                // The point at height 2.5 is inside each of these convex shapes, so an outward
                // face looks away from it. A triangle without area gives 0 and fails too.
                EXPECT_GT(glm::dot(facing, corner(0) - glm::vec3(0, 2.5f, 0)), 0) << shape << scale;
            }
        }
    }
}

TEST_F(RecipesTest, TheGlbWriterRefusesWhatWouldBeInvalid) {
    Model model;
    model.Add({.name = "Bone"});
    // Two unit quaternions in the x, y, z, w order of glTF: no turn, then half a turn about y.
    model.animations.push_back(
        {"Wave", {{.times = {0, 1}, .values = {{0, 0, 0, 1}, {0, 1, 0, 0}}}}});
    EXPECT_THAT(model.ToGlb(), testing::StartsWith("glTF"));

    Model::Channel& channel = model.animations[0].channels[0];
    // glTF wants key times that strictly increase, so a repeated time is refused.
    channel.times = {1, 1};
    EXPECT_THROW(model.ToGlb(), std::runtime_error);
    // The times are put right first, so that the next refusal can come only from the value: a zero
    // quaternion is no rotation.
    channel.times = {0, 1};
    channel.values[1] = glm::vec4(0);
    EXPECT_THROW(model.ToGlb(), std::runtime_error);
}

TEST_F(RecipesTest, ANoteComesBackFromItsFileAtItsPitchAndLoudness) {
    const Element patches = Parse(R"(<Patches><Patch name="hum"><Tone sustain="true"/></Patch>
        <Sound name="S" tempo="120" loudness="-12"><Notes patch="hum">C#5 -</Notes></Sound></Patches>)");
    const std::string file = RenderSound(patches.child("Sound"), patches).ToOgg(false);
    // The same recipe must give the same bytes each time it is rendered.
    EXPECT_EQ(file, RenderSound(patches.child("Sound"), patches).ToOgg(false));

    const Track heard = Track::Decode(file);
    // At a tempo of 120 a beat lasts half a second, and the note with its dash takes two.
    EXPECT_NEAR(heard.Seconds(), 1, 0.03f);
    EXPECT_NEAR(heard.Loudness(), -12, 0.5f);
    // Counts the upward zero crossings in the first second, one for each cycle. C#5 is 554.37 Hz
    // when A4 is 440.
    int cycles = 0;
    for (size_t at = 1; at < heard.FrameAt(1); ++at)
        cycles += heard.frames.at(at - 1).x < 0 && heard.frames.at(at).x >= 0;
    EXPECT_NEAR(cycles, 554, 2);
}

TEST_F(RecipesTest, ALoopKeepsItsTailAndALoudClickDoesNotClip) {
    // The tone starts at 0.9 and is held for 0.4, so it runs 0.3 past the end of the loop; that
    // tail has to sound at the beginning.
    const Track loop =
        RenderSound(Parse(R"(<Sound loop="1"><Tone at="0.9" hold="0.4"/></Sound>)"), {});
    EXPECT_EQ(loop.Seconds(), 1);
    // Two frames a little apart are added, since a wave can be crossing zero at one of them.
    EXPECT_GT(std::abs(loop.frames[1000].x) + std::abs(loop.frames[1025].x), 0.05f);

    // A burst that dies away this fast has a peak far above its average, so gain alone would push
    // it past full scale to reach the loudness asked for.
    const Track click =
        RenderSound(Parse(R"(<Sound loudness="-3"><Noise decay="0.01"/></Sound>)"), {});
    for (const glm::vec2& frame : click.frames) ASSERT_LT(std::abs(frame.x), 0.8f);
}

}  // namespace
}  // namespace builder

/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours that
 * belong there. The tests build nodes from markup, give them unlit materials or sprites, and ask
 * `At` for a pixel. Asking draws a new frame and keeps its statistics, so a change made between
 * two questions shows in the second. The fixture's camera puts the origin in the middle of the
 * picture with one unit to a pixel, so positions in the markup read as places on the screen.
 */
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "platform/window/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Allows for rounding to eight bits: an alpha written as 80 in hexadecimal is 128 / 255 = 0.502,
// not 0.5.
MATCHER_P(Looks, wanted, "like " + wanted.ToString()) {
    *result_listener << arg.ToString();
    return glm::distance(arg.ToVector(), wanted.ToVector()) < 0.04f;
}

// A base of its own, listed before WorldTest, so that the window is opened before the world is
// built and closed after the world is gone.
struct WithWindow {
    platform::Window window{{.size = {100, 100}, .offscreen = true}};
};

/// The camera looks along +z at a blue void, one pixel to a unit.
class DrawingTest : protected WithWindow, public WorldTest {
protected:
    DrawingTest() {
        // The level is static and some tests change it, so each test starts from the same one.
        Quality::level = QualityLevel::Fast;
        // The size is half the height of the view: 50 gives 100 units for the window's 100 pixels.
        Build(R"(<Node name="Eye" position="0 0 -100">
                   <Camera orthographic="true" orthographicSize="50" clear="Color" background="#0000FF"/>
                 </Node>)");
    }

    // Unlit, so a pixel shows the colour itself. The reference is to the material in use, and a
    // test may go on changing it between frames.
    static Material& Paint(std::string_view node, Color color) {
        Material& material = NodeAt(node)->Get<Renderer>()->OwnMaterial();
        material.shading = Material::Shading::Unlit;
        material.color = color;
        return material;
    }
    /// Red above green.
    static std::shared_ptr<Texture> Stripes() {
        // Row 0 is the top one. The point filter keeps the two colours from running into each
        // other between the rows.
        auto stripes = std::make_shared<Texture>(1, 2, kGreen);
        stripes->SetPixel(0, 0, kRed);
        stripes->SetFilter(Texture::Filter::Point);
        return stripes;
    }
    // Units go up while pixel rows go down: `At(25, 20)` reads pixel (75, 30). To stay on the
    // screen, x must lie in -50 to 49 and y in -49 to 50.
    Color At(int x, int y) {
        stats = World::Get<RenderSystem>().Draw();
        return World::Get<RenderSystem>().ReadScreen()->GetPixel(50 + x, 50 - y);
    }

    DrawStats stats;
};

TEST_F(DrawingTest, ShowsFrontsOnlyAlsoWhenMirrored) {
    Build(R"(<Node name="Card" position="25 0 0" scale="20"><MeshRenderer shape="Quad"/></Node>)");
    Paint("Card", kRed);
    EXPECT_THAT(At(25, 0), Looks(kRed));
    EXPECT_THAT(At(-25, 0), Looks(kBlue));
    // A negative scale reverses the winding of the triangles. Unless the renderer allows for it,
    // the front would be dropped as a back.
    NodeAt("Card")->SetLocalScale({-20, 20, 20});
    EXPECT_THAT(At(25, 0), Looks(kRed));
    // Half a turn shows the true back, which is not drawn, so the void is seen.
    NodeAt("Card")->Rotate({0, 180, 0});
    EXPECT_THAT(At(25, 0), Looks(kBlue));
}

TEST_F(DrawingTest, TexturesStandUprightAndFollowChanges) {
    Build(R"(<Node name="Card" scale="80"><MeshRenderer shape="Quad"/></Node>)");
    // White leaves the texture's colours as they are. The card reaches 40 units each way, so y =
    // 20 lies in its upper half.
    Material& material = Paint("Card", kWhite);
    material.texture = Stripes();
    EXPECT_THAT(At(0, 20), Looks(kRed));
    // Half the texture's height is one of its two rows, so the green row moves up to where red
    // was.
    material.offset.y = 0.5f;
    EXPECT_THAT(At(0, 20), Looks(kGreen));
    // The texture has been drawn already, so the change must reach the graphics card again.
    material.texture->SetPixel(0, 1, kWhite);
    EXPECT_THAT(At(0, 20), Looks(kWhite));
    // The area covers half the width and half the height from the corner at 0, 0: the upper left
    // quarter turns black and the upper right stays white.
    material.decals.push_back(
        {.texture = Texture::White(), .area = {0, 0, 0.5f, 0.5f}, .color = kBlack});
    EXPECT_THAT(At(-20, 20), Looks(kBlack));
    EXPECT_THAT(At(20, 20), Looks(kWhite));
}

TEST_F(DrawingTest, MaterialsMixWithWhatIsBehind) {
    using Blend = Material::Blend;
    constexpr Color kFaintYellow{1, 1, 0, 0.25f};
    const auto dim = std::make_shared<Texture>(1, 1, Color{0.25f, 0.25f, 0.25f});
    // Worked over the blue void with an alpha of 0.25: Alpha gives 0.25 yellow + 0.75 blue,
    // Additive adds 0.25 yellow to the full blue, and Multiply first fades yellow towards white,
    // (1, 1, 0.75), then multiplies blue by it. Opaque ignores the alpha, and Cutout drops the
    // pixel for having too little. A detail of 0.25 shows as 0.5, because details count double.
    const std::pair<Material, Color> cases[] = {
        {{.blend = Blend::Opaque, .color = kFaintYellow}, {1, 1, 0}},
        {{.blend = Blend::Cutout, .color = kFaintYellow}, kBlue},
        {{.blend = Blend::Alpha, .color = kFaintYellow}, {0.25f, 0.25f, 0.75f}},
        {{.blend = Blend::Additive, .color = kFaintYellow}, {0.25f, 0.25f, 1}},
        {{.blend = Blend::Multiply, .color = kFaintYellow}, {0, 0, 0.75f}},
        {{.detail = dim}, {0.5f, 0.5f, 0.5f}},
        {{.bob = 500}, kWhite},  // Vertices of full alpha stay where they are.
    };
    Build(R"(<Node name="Card" scale="80"><MeshRenderer shape="Quad"/></Node>)");
    // Each case replaces the whole material, so nothing is carried over from the one before.
    for (const auto& [material, wanted] : cases) {
        (The<Renderer>()->OwnMaterial() = material).shading = Material::Shading::Unlit;
        EXPECT_THAT(At(0, 0), Looks(wanted));
    }
}

// Five cubes stand ten units apart in view. One is beyond the 50 units that the camera sees to
// each side, one is on a layer left out by the camera's mask, and one is disabled. The five share
// one call, at 12 triangles a cube.
TEST_F(DrawingTest, DrawsLikeThingsInOneCallAndSkipsTheUnseen) {
    Build(
        R"(<Repeat count="5"><Node position="${i}0 0 0"><MeshRenderer shape="Cube"/></Node></Repeat>
             <Node position="300 0 0"><MeshRenderer shape="Cube"/></Node>
             <Node layer="3"><MeshRenderer shape="Cube"/></Node>
             <Node><MeshRenderer shape="Cube" enabled="false"/></Node>)");
    The<Camera>()->layers = 1;
    // The colour is of no interest; the call is made for its statistics.
    At(0, 0);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 5 * 12);
}

TEST_F(DrawingTest, PosedMeshesAndSpritesThatShareAMaterialDrawInOneCall) {
    // A quad carried wholly by one bone: its own node.
    auto card = std::make_shared<Mesh>();
    card->vertices = Mesh::Of(Mesh::Shape::Quad)->vertices;
    card->indices = Mesh::Of(Mesh::Shape::Quad)->indices;
    // Full weight on the first bone, whose inverse bind is the identity: the vertices follow that
    // bone's pose with nothing else mixed in.
    card->weights.assign(card->vertices.size(), {.weights = {1, 0, 0, 0}});
    card->inverseBinds = {Mat4(1)};
    card->reach = 1;
    card->Finish();
    Build(R"(<Node name="Left" position="-25 20 0" scale="20"><SkinnedMeshRenderer/></Node>
             <Node name="Right" position="25 20 0" scale="20"><SkinnedMeshRenderer/></Node>
             <Node position="-25 -25 0"><SpriteRenderer size="20" color="#00FF00"/></Node>
             <Node position="25 -25 0"><SpriteRenderer size="20" color="#FFFFFF"/></Node>)");
    // Shared on purpose: a material of its own for each renderer would keep the two from being
    // drawn together.
    const auto red =
        std::make_shared<Material>(Material{.shading = Material::Shading::Unlit, .color = kRed});
    for (const char* side : {"Left", "Right"}) {
        const Ref<SkinnedMeshRenderer> posed = NodeAt(side)->Get<SkinnedMeshRenderer>();
        posed->mesh = card;
        posed->bones = {NodeAt(side)};
        posed->SetMaterial(red);
    }
    const auto white = Sprite::FromTexture(std::make_shared<Texture>(1, 1, kWhite));
    // One sprite for both, while their colours differ: a colour of its own must not cost a sprite
    // its place in the shared call.
    for (const auto& sprite : FindAllByType<SpriteRenderer>()) sprite->sprite = white;

    // Each lies where its own vertices put it, though they share the stream.
    EXPECT_THAT(At(-25, 20), Looks(kRed));
    EXPECT_THAT(At(25, 20), Looks(kRed));
    EXPECT_THAT(At(-25, -25), Looks(kGreen));
    EXPECT_THAT(At(25, -25), Looks(kWhite));
    EXPECT_THAT(At(0, 20), Looks(kBlue));
    // One call for the two posed cards and one for the two sprites.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 4 * 2);
}

// Half green over red gives (0.5, 0.5, 0), and half blue over that (0.25, 0.25, 0.5). Middle has a
// texture of its own; if Far and Near were joined and drawn before it, the pixel would be (0.25,
// 0.5, 0.25).
TEST_F(DrawingTest, SeeThroughSpritesOfOneMaterialKeepTheirPlaceAmongOthers) {
    Build(R"(<Node name="Far" position="0 0 20"><SpriteRenderer size="40" color="#FF0000"/></Node>
             <Node name="Middle" position="0 0 10"><SpriteRenderer size="40" color="#00FF0080"/></Node>
             <Node name="Near"><SpriteRenderer size="40" color="#0000FF80"/></Node>)");
    const auto white = Sprite::FromTexture(std::make_shared<Texture>(1, 1, kWhite));
    NodeAt("Far")->Get<SpriteRenderer>()->sprite = white;
    NodeAt("Near")->Get<SpriteRenderer>()->sprite = white;
    NodeAt("Middle")->Get<SpriteRenderer>()->sprite =
        Sprite::FromTexture(std::make_shared<Texture>(1, 1, kWhite));
    // Far, then middle over it, then near: the two alike are not drawn together.
    EXPECT_THAT(At(0, 0), Looks(Color{0.25f, 0.25f, 0.5f}));
    EXPECT_EQ(stats.drawCalls, 3);
}

// The light falls at 45 degrees along +x, so the cube at (-60, 60) and the sphere at (-80, 80)
// both throw their shadow on the origin. It must be darkened once, to 0.5 and not 0.25. Seen from
// above, the view ends at x = -50, so neither caster is in the picture.
TEST_F(DrawingTest, ShadowsFallOnceAwayFromTheLightEvenFromOutOfView) {
    Build(R"(<Node><Environment shadowColor="black"/></Node>
             <Node rotation="45 90 0"><Light shadowStrength="0.5"/></Node>
             <Node name="Ground" scale="200"><MeshRenderer shape="Plane"/></Node>
             <Node position="-60 60 0" scale="10"><MeshRenderer shape="Cube" castShadows="true"/></Node>
             <Node position="-80 80 0" scale="10"><MeshRenderer shape="Sphere" castShadows="true"/></Node>)");
    Paint("Ground", kWhite);
    NodeAt("Eye")->SetLocalPose({0, 100, 0}, math::Euler(90, 0, 0));
    EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(25, 0), Looks(kWhite));
}

TEST_F(DrawingTest, BlendsEffectsFarToNear) {
    // The near sprite comes first in the markup, yet must be drawn last: half red over the green
    // line gives (0.5, 0.5, 0).
    Build(R"(<Node name="Near"><SpriteRenderer size="40" color="#FF000080"/></Node>
             <Node position="0 0 9">
               <LineRenderer points="-50 0 9, 50 0 9" startWidth="9" endWidth="9"
                             startColor="#00FF00" endColor="#00FF00"/>
             </Node>
             <Node name="Ball" position="-40 -40 0"><TrailRenderer startWidth="9" endWidth="9" endColor="white"/></Node>)");
    The<SpriteRenderer>()->sprite = Sprite::FromTexture(std::make_shared<Texture>(1, 1, kWhite));
    EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0.5f, 0}));
    // The trail needs a step at the old place and one at the new, and then spans the way between
    // them through (0, -40). A second later it has faded.
    Step();
    NodeAt("Ball")->SetPosition({40, -40, 0});
    Step();
    EXPECT_THAT(At(0, -40), Looks(kWhite));
    RunFor(1);
    EXPECT_THAT(At(0, -40), Looks(kBlue));
}

TEST_F(DrawingTest, CameraDrawsUprightIntoItsTexture) {
    // The studio is 500 units away, outside the main view, and reaches the screen through the
    // monitor's texture alone. If the target were drawn upside down, red and green would change
    // places.
    Build(R"(<Node name="Studio" position="500 0 0">
               <Camera targetSize="16 16" orthographic="true" clear="Color"/>
               <Node name="Subject" position="0 0 9" scale="10"><MeshRenderer shape="Quad"/></Node>
             </Node>
             <Node name="Monitor" scale="80"><MeshRenderer shape="Quad"/></Node>)");
    Paint("Subject", kWhite).texture = Stripes();
    Paint("Monitor", kWhite).texture = NodeAt("Studio")->Get<Camera>()->Target();
    // Simple smooths edges, as the next test shows, and the picture must stay upright at that
    // level too.
    for (const QualityLevel level : {QualityLevel::Fastest, QualityLevel::Simple}) {
        Quality::level = level;
        EXPECT_THAT(At(0, 20), Looks(kRed));
        EXPECT_THAT(At(0, -20), Looks(kGreen));
    }
}

// The card's left edge is at 10.4 - 10 = 0.4, within the pixel that spans 0 to 1. Its centre at
// 0.5 is covered, so without smoothing it is wholly red; with smoothing the red is near the
// covered share of 0.6.
TEST_F(DrawingTest, OnlyTheHighestQualitySmoothsEdges) {
    Build(
        R"(<Node name="Card" position="10.4 0 0" scale="20"><MeshRenderer shape="Quad"/></Node>)");
    Paint("Card", kRed);
    EXPECT_THAT(At(0, 0), Looks(kRed));
    Quality::level = QualityLevel::Simple;
    EXPECT_THAT(At(0, 0).r, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));
}

}  // namespace
}  // namespace engine

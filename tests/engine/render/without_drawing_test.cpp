/*
 * Checks the parts of rendering that work on data with nothing drawn: pixels and their PNG form,
 * sprites, materials and the life of particles. Tests that need assets write them to a temporary
 * folder, mount it, find them by name without the extension, and unmount it at the end. The
 * particle test lets game time run and counts what is alive.
 */
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace engine {
namespace {

using WithoutDrawing = WorldTest;

TEST_F(WithoutDrawing, TexturesAreWrittenReadAndEncoded) {
    constexpr Color kRed{1, 0, 0, 1};
    Texture texture(3, 2);
    texture.SetPixel(2, 1, kRed);
    // Outside the 3 by 2 pixels, so it is ignored. In a plain row-by-row array x 3 of row 0 would
    // be x 0 of row 1, which is checked below to be clear.
    texture.SetPixel(3, 0, kWhite);
    texture.SetPixel(0, -1, kWhite);

    const std::string png = texture.EncodePng();
    const auto copy = Texture::FromBytes(png);
    // Reading is clamped to the edge, so 50, 50 gives the corner 2, 1.
    EXPECT_EQ(copy->GetPixel(50, 50), kRed);
    EXPECT_EQ(copy->GetPixel(0, 1), kClear);
    EXPECT_FALSE(Sprite::FromBytes("<html>Not found</html>"));
    // 45 bytes hold the signature and the header chunk, 33 together, but not all of the pixel
    // data.
    EXPECT_FALSE(Sprite::FromBytes(png.substr(0, 45)));
}

TEST_F(WithoutDrawing, AFileAnswersWhetherItIsOpaqueAndStillGivesItsPixels) {
    const TemporaryFolder content;
    Texture see(2, 2, kWhite), solid(2, 2, kWhite);
    see.SetPixel(1, 1, Color{0, 0, 1, 0.5f});
    files::Write(content.path / "resources/See.png", see.EncodePng());
    files::Write(content.path / "resources/Solid.png", solid.EncodePng());
    resources::Mount(content.path);
    const Asset<Texture> seeThrough = Asset<Texture>::Find("See");
    EXPECT_FALSE(seeThrough->IsOpaque());
    EXPECT_TRUE(Asset<Texture>::Find("Solid")->IsOpaque());
    // Compared with the source's own pixel and not with 0.5, so that rounding within Texture does
    // not matter.
    EXPECT_EQ(seeThrough->GetPixel(1, 1).a, see.GetPixel(1, 1).a);
    EXPECT_EQ(seeThrough->GetPixel(0, 0), kWhite);
    EXPECT_FALSE(seeThrough->IsOpaque());
    resources::Unmount(content.path);
}

TEST_F(WithoutDrawing, MaterialsAreSharedUntilOwned) {
    const TemporaryFolder content;
    files::Write(content.path / "resources/Panel.png", Texture(8, 4).EncodePng());
    files::Write(content.path / "resources/Panel.sprite", R"(<Sprite border="1 2 3 0"/>)");
    files::Write(content.path / "resources/Board.mat", R"(<Material texture="Panel"/>)");
    resources::Mount(content.path);
    EXPECT_EQ(Asset<Sprite>::Find("Panel")->border, Vec4(1, 2, 3, 0));
    Build(R"(<Node name="A"><MeshRenderer material="Board"/></Node>
             <Node name="B"><MeshRenderer material="Board"/></Node>)");
    const auto a = NodeAt("A")->Get<MeshRenderer>(), b = NodeAt("B")->Get<MeshRenderer>();

    // Changes the asset itself before `a` has a copy, so `a`, its clone and `b` all end with x 1.
    Asset<Material>::Find("Board")->offset.x = 1;
    a->OwnMaterial().offset.y = 2;
    // The clone takes y 2 along in a material of its own, so the 3 that `a` gets next does not
    // reach it.
    const auto clone = Instantiate(a);
    a->OwnMaterial().offset.y = 3;
    EXPECT_EQ(a->SharedMaterial()->offset, Vec2(1, 3));
    EXPECT_EQ(clone->SharedMaterial()->offset, Vec2(1, 2));
    EXPECT_EQ(b->SharedMaterial()->offset, Vec2(1, 0));
    EXPECT_EQ(b->SharedMaterial()->texture->Width(), 8);
    resources::Unmount(content.path);
}

TEST_F(WithoutDrawing, ParticlesPlayOutAndLeaveTheGamesChanceAlone) {
    // A copy of the game's generator. Had the particles drawn from the game's, the two would no
    // longer agree at the end.
    RandomGenerator untouched = Random();
    Build(R"(<Node name="Rocket"><ParticleSystem playOnEnable="false" burst="10" duration="0.2"/>
               <Node name="Smoke">
                 <ParticleSystem playOnEnable="false" loop="true" rate="500" maxParticles="30"/>
               </Node>
             </Node>)");
    const auto rocket = The<ParticleSystem>(), smoke = NodeAt("Smoke")->Get<ParticleSystem>();
    Step();
    EXPECT_FALSE(rocket->IsPlaying());
    // Play() and Stop() on the rocket reach Smoke, its child, as well.
    rocket->Play();
    RunFor(0.5f);
    EXPECT_EQ(rocket->ParticleCount(), 10);
    // 500 a second for half a second would make 250, so the limit of 30 is what holds.
    EXPECT_EQ(smoke->ParticleCount(), 30);
    RunFor(1);
    EXPECT_FALSE(rocket->IsPlaying());

    rocket->Stop();
    // Stop() ends the emission only; Smoke counts as playing until its last particles are gone.
    EXPECT_TRUE(smoke->IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine

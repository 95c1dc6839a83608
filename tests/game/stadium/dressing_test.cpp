/*
 * Builds small scenes from markup, lets time run and reads the result from materials and nodes:
 * the turns of a flip-book, the spawned crowd, the bands of the advertising boards and the lookup
 * of a ground by name. Crowd, Led1 and Led2 are shared materials that keep what a component wrote
 * after its node is gone. The tests that use them repeatedly therefore put them back between
 * cases.
 */
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/stadium/stadiums.h"
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class DressingTest : public WorldTest {
protected:
    /// The frames that a flip-book of these textures shows in its first six turns.
    std::vector<std::string> Turns(const std::string& sprites) {
        Build(
            R"(<Node name="Crowd"><AudienceAnimator Crowd="Materials/Ground/Crowd" speed="0.25" sprites=")" +
            sprites + R"("/></Node>)");
        std::vector<std::string> shown;
        // The first step already counts as a turn. After that the wait equals the animator's speed
        // of 0.25, so each entry is one turn.
        for (Step(); shown.size() < 6; RunFor(0.25f)) shown.push_back(crowd->texture.Path());
        DestroyNow(NodeAt("Crowd"));
        // Cleared after the animator is gone. Otherwise a flip-book that writes nothing would seem
        // to show the last frame of the call before.
        crowd->texture = nullptr;
        return shown;
    }

    Asset<Material> crowd = Asset<Material>::Find("Materials/Ground/Crowd");
};

TEST_F(DressingTest, TheFlipBookRunsBackAndForthAndStandsStillWithOneFrame) {
    const std::string a = "Textures/Ground/BallRed", b = "Textures/Ground/BallPink",
                      c = "Textures/Ground/BallWhite", d = "Textures/Ground/Rope";
    // The first step moves on from a, so b comes first. The way back turns at b, while two frames
    // simply alternate.
    EXPECT_THAT(Turns(fmt::format("{}, {}, {}, {}", a, b, c, d)), ElementsAre(b, c, d, c, b, c));
    EXPECT_THAT(Turns(a + ", " + b), ElementsAre(b, a, b, a, b, a));
    EXPECT_THAT(Turns(a), testing::Each(""));
}

TEST_F(DressingTest, ACrowdIsSpawnedEvenOnAnAreaOfNoSize) {
    Build(R"(<Node name="Fan"/>
        <Node name="Area" position="5 3 7"><BoxCollider size="0 0 0"/>
          <AudienceController peopleObj="@Fan" totalRowsPeopleToCreate="4"/></Node>)");
    Step();
    ASSERT_EQ(NodeAt("Area")->ChildCount(), 4);
    // The last of the four stands at the area's x and z, but at height 0 instead of the area's 3.
    EXPECT_EQ(NodeAt("Area")->Child(3)->Position(), Vec3(5, 0, 7));
}

TEST_F(DressingTest, OverlappingFlashesEachShowTheirBandAndReset) {
    Build(
        R"(<Node name="Board"><UVScrollingDynamicAdboard list_Materials="Materials/Ground/Led1"/></Node>)");
    const auto board = UVScrollingDynamicAdboard::instance;
    const auto led = Asset<Material>::Find("Materials/Ground/Led1");
    std::vector<int> heard;
    UVScrollingDynamicAdboard::OnBountryHit.Add(board.Get(),
                                                [&](int runs) { heard.push_back(runs); });

    board->SetValueWicket();
    RunFor(2);
    EXPECT_EQ(led->offset.y, 0.75f);
    board->SetValueFor4();
    // The four's band still shows 3.9 seconds after its call, and at 4.4 seconds the offset is
    // back at 0.
    RunFor(3.9f);
    EXPECT_EQ(led->offset.y, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(led->offset.y, 0);
    RunFor(1);
    // The wicket sends no number when it starts, the four sends 4, and each of the two flashes
    // ends with a 0 of its own.
    EXPECT_THAT(heard, ElementsAre(4, 0, 0));
}

TEST_F(DressingTest, ABoardLoadsAMaterialForEachNameAndStopsWhereOneIsNotReferenced) {
    const auto led1 = Asset<Material>::Find("Materials/Ground/Led1");
    const auto led2 = Asset<Material>::Find("Materials/Ground/Led2");
    // Roof is missing from the references, so loading ends there, yet the two boards named before
    // it still move.
    const struct {
        std::string names;
        bool moves1, moves2;
    } cases[] = {{"", false, false}, {"Led1", true, false}, {"Led1, Led2, Roof", true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.names);
        led1->offset = led2->offset = {};
        Build(R"(<Node name="Board"><UVScrollingDynamicAdboard dlc_Materials=")" + each.names +
              R"(" dlcAssetReference="Materials/Ground/Led1, Materials/Ground/Led2"/></Node>)");
        UVScrollingDynamicAdboard::instance->SetValueFor6();
        RunFor(0.3f);
        EXPECT_EQ(led1->offset.y == 0.25f, each.moves1);
        EXPECT_EQ(led2->offset.y == 0.25f, each.moves2);
        DestroyNow(NodeAt("Board"));
    }
    // The materials outlive this test, so the offsets go back to 0.
    led1->offset = led2->offset = {};
}

// Names match in any case, as "mumbai" shows, and a ground that is not known, such as Kolkata,
// falls back to Chennai.
TEST(StadiumsTest, AnUnknownGroundIsChennai) {
    EXPECT_EQ(Stadiums::Named("mumbai").address_Stadium, "Stadium/Mumbai");
    EXPECT_EQ(Stadiums::Named("Sydney").address_Stadium, "Stadium/Sydney");
    EXPECT_EQ(Stadiums::Named("Kolkata").address_Stadium, "Stadium/Chennai");
}

}  // namespace
}  // namespace game

/*
 * Checks which kit the edge review's batsman wears, first as plain lookups and then on the built
 * model. The first two tests call static functions of UltraEdgeBatsman and need no scene. The last
 * runs on a fixture that starts the services and builds the player database, then dresses a fresh
 * model for each team and hand and compares texture paths.
 */
#include <set>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/presentation/edge_review/ultra_edge_batsman.h"
#include "support/services_test.h"

namespace game {
namespace {

using Print = UltraEdgeBatsman::Costume::Print;

// The hand changes the texture only for some types: a left-handed ODI side gets gencostume_lh,
// while left-handed STREET, CLUB and TEST sides still get gencostume_rh. U19 shares the odi/
// folder.
TEST(UltraEdgeBatsman, DressesEachKindOfSideInItsOwnKit) {
    const struct {
        const char* teamType;
        bool isLeftHand;
        const char* folder;
        const char* texture;
        Print print;
    } cases[] = {
        {"ODI", true, "odi/", "gencostume_lh", Print::Normal},
        {"U19", false, "odi/", "gencostume_rh", Print::Normal},
        {"GWK", true, "gwk/", "gencostume_lh", Print::Normal},
        {"MPL", false, "mpl/", "gencostume_rh", Print::Normal},
        {"STREET", true, "street/", "gencostume_rh", Print::Normal},
        {"CLUB", true, "club/", "gencostume_rh", Print::Normal},
        {"SCHOOL", false, "school/", "gencostume_rh", Print::Hidden},
        // Our test sides are "TEST"; an older record may say "Test".
        {"TEST", true, "test/", "gencostume_rh", Print::Unchanged},
        {"Test", false, "test/", "gencostume_rh", Print::Unchanged},
    };
    for (const auto& [teamType, isLeftHand, folder, texture, print] : cases) {
        const auto costume = UltraEdgeBatsman::CostumeOf(teamType, isLeftHand);
        // Stops the test here, because the checks below dereference the costume.
        ASSERT_TRUE(costume) << teamType;
        EXPECT_EQ(costume->folder, folder) << teamType;
        EXPECT_EQ(costume->texture, texture) << teamType;
        EXPECT_EQ(costume->print, print) << teamType;
    }
    EXPECT_FALSE(UltraEdgeBatsman::CostumeOf("odi", false)) << "types match exactly";
    EXPECT_FALSE(UltraEdgeBatsman::CostumeOf("", false));
}

TEST(UltraEdgeBatsman, OnlyTwoSpellingsBatLeftHanded) {
    // The first entry names std::pair so that the bare braces after it take the same type.
    for (const auto& [style, isLeft] :
         {std::pair{"LEFT", true}, {"Left", true}, {"left", false}, {"Right", false}, {"", false}})
        EXPECT_EQ(UltraEdgeBatsman::IsLeftHanded({.battingStyle = style}), isLeft) << style;
}

class UltraEdgeDress : public ServicesTest {
protected:
    UltraEdgeDress() {
        StartServices();
        // The last test reads its teams through The<XMLGamePlayers>(), so this node must exist
        // before the test body runs.
        Build("<Node name='Database'><XMLGamePlayers/></Node>");
    }

    /// The picture that the part wears, by its path.
    static std::string Worn(const Ref<Node>& model, std::string_view part) {
        const Ref<Node> node = model->FindDescendant(part);
        // A missing part gives text such as "no Helmet_LOD1", so the comparison fails with the
        // part's name instead of dereferencing null.
        return node ? node->Get<Renderer>()->SharedMaterial()->texture.Path()
                    : "no " + std::string(part);
    }
};

// Every side of the team database, batting either way round, wears its own kit and props in the
// review: the jersey, and the helmet and pads in its colours, on both levels of detail.
TEST_F(UltraEdgeDress, EverySideOfTheDatabaseWearsItsKitWithEitherHand) {
    std::set<std::string> types;
    for (const auto& [teamType, teams] : The<XMLGamePlayers>()->GetTeamsList()) {
        types.insert(teamType);
        for (const auto& [teamId, team] : teams) {
            for (const char* hand : {"Right", "Left"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", teamType, teamId, hand));
                Build(R"(<Node prefab="Match/OlderModes/EdgeBatsman"/>)");
                // Inactive nodes count too, so the model is found even if it is switched off.
                const Ref<Node> model = FindNode("EdgeBatsman", Inactive::Include);
                model->Get<UltraEdgeBatsman>()->SetPlayer(
                    {.battingStyle = hand, .teamType = teamType, .teamId = teamId});
                const auto costume = UltraEdgeBatsman::CostumeOf(teamType, false);
                ASSERT_TRUE(costume) << "a team type without a kit";
                // An ODI team with id 3 gives costumes/odi/3/, and its jersey is then expected at
                // costumes/odi/3/gencostume_rh for either hand.
                const std::string kit = fmt::format("costumes/{}{}/", costume->folder, teamId);
                for (const char* part : {"Costume_LOD0", "Costume_LOD1"})
                    EXPECT_EQ(Worn(model, part), kit + "gencostume_rh") << part;
                for (const char* part : {"Helmet_LOD0", "Helmet_LOD1", "Pads_LOD0", "Pads_LOD1"})
                    EXPECT_EQ(Worn(model, part), kit + "batkeeper_props") << part;
                // The next pass looks up the same node name, so this model must be gone by then.
                DestroyNow(model);
            }
        }
    }
    // With an empty database the loops above would check nothing and pass; this makes the test
    // fail if one of these types is absent.
    for (const char* type : {"ODI", "TEST", "STREET", "SCHOOL", "CLUB", "STATE", "GWK"})
        EXPECT_TRUE(types.contains(type)) << type;
}

}  // namespace
}  // namespace game

#include "game/foundation/players/match_player.h"
#include "game/presentation/edge_review/ultra_edge_batsman.h"

namespace game {
namespace {

using Print = UltraEdgeBatsman::Costume::Print;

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
        ASSERT_TRUE(costume) << teamType;
        EXPECT_EQ(costume->folder, folder) << teamType;
        EXPECT_EQ(costume->texture, texture) << teamType;
        EXPECT_EQ(costume->print, print) << teamType;
    }
    EXPECT_FALSE(UltraEdgeBatsman::CostumeOf("odi", false)) << "types match exactly";
    EXPECT_FALSE(UltraEdgeBatsman::CostumeOf("", false));
}

TEST(UltraEdgeBatsman, OnlyTwoSpellingsBatLeftHanded) {
    for (const auto& [style, isLeft] :
         {std::pair{"LEFT", true}, {"Left", true}, {"left", false}, {"Right", false}, {"", false}})
        EXPECT_EQ(UltraEdgeBatsman::IsLeftHanded({.battingStyle = style}), isLeft) << style;
}

}  // namespace
}  // namespace game

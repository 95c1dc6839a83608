/*
 * Checks how a figure is dressed: the name and number printed on a jersey's back, and the head,
 * skin and costume that its player's record chooses. The print is judged by its pixels, with InkOn
 * giving the edges of the ink on a row for comparison with the expected columns. That test builds
 * a bare node without a first scene, while the test of the figure enters a match and reads the
 * nodes and materials left after each call to the customizer.
 */
#include "engine/render/mesh_renderer.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/jersey_naming_manager.h"
#include "game/cards/appearance/outfit.h"
#include "game/session/store/data_bank_manager.h"
#include "support/match_test.h"

namespace game {
namespace {

using Appearance = MatchTest;

/// The first and last inked column of a row; -1 for none.
std::pair<int, int> InkOn(const Texture& print, int row) {
    std::pair ink{-1, -1};
    for (int x = 0; x < print.Width(); ++x) {
        // The first column is set once and the last moves on with each inked pixel, so gaps
        // between letters do not matter. Soft edges of half alpha or less are not ink.
        if (print.GetPixel(x, row).a > 0.5f) ink = {ink.first < 0 ? x : ink.first, x};
    }
    return ink;
}

TEST_F(Appearance, TheBackPrintIsCentredAndSurvivesAnyName) {
    options.game.firstScene = "";
    Build(
        R"(<Node><JerseyNamingManager alphabetsFont="Textures/JerseyLetters" digitsFont="Textures/JerseyDigits"/></Node>)");
    const JerseyNamingManager& printer = *The<JerseyNamingManager>();
    constexpr int kNameRow = 298, kNumberRow = 594;

    const auto print = printer.UpdateJerseyNameTexture("88", "HHH");
    // Each check allows a band: the name's ink may start at 458 to 476 and end at 548 to 566.
    // Three letters of 36 columns make 108, centred on column 512, as are the two digits from 340
    // to 684.
    EXPECT_NEAR(InkOn(*print, kNameRow).first, 458 + 9, 9);
    EXPECT_NEAR(InkOn(*print, kNameRow).second, 566 - 9, 9);
    EXPECT_NEAR(InkOn(*print, kNumberRow).first, 340 + 35, 35);
    EXPECT_NEAR(InkOn(*print, kNumberRow).second, 684 - 35, 35);

    // Lower case, signs, an accented letter, and digits or letters in the wrong field print
    // nothing, and must not fail.
    const auto blank = printer.UpdateJerseyNameTexture("x-", "a-7é");
    EXPECT_EQ(InkOn(*blank, kNameRow).first, -1);
    EXPECT_EQ(InkOn(*blank, kNumberRow).first, -1);

    // Sixty letters would need 2160 columns. The print has to run to the left edge and stay on its
    // own row.
    const auto wide = printer.UpdateJerseyNameTexture("88888888", std::string(60, 'H'));
    EXPECT_LT(InkOn(*wide, kNameRow).first, 36);
    EXPECT_EQ(InkOn(*wide, kNameRow - 30).first, -1);

    // Each letter keeps inside its cell: nothing of it, or of its neighbours in the atlas, at the
    // cell's first and last columns.
    for (const char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const auto one = printer.UpdateJerseyNameTexture("", std::string(1, letter));
        int edgeInk = 0;
        for (int row = 273; row < 323; ++row) {
            // A single letter's cell covers columns 494 to 529. The limit of 0.1 is stricter than
            // InkOn's, to catch a faint bleed as well.
            edgeInk += one->GetPixel(494, row).a > 0.1f;
            edgeInk += one->GetPixel(529, row).a > 0.1f;
        }
        EXPECT_EQ(edgeInk, 0) << letter;
        EXPECT_NE(InkOn(*one, kNameRow).first, -1) << letter;
    }
}

TEST_F(Appearance, AFigureGetsTheHeadOfItsRecordAndKeepsItWithoutOne) {
    EnterMatch();
    Build(
        R"(<Node name="Tested" prefab="figures/Batsman" sex="Female"><CharacterCustomizer style="wardrobe"/></Node>)");
    const Ref<Node> figure = FindNode("Tested"), holder = figure->FindDescendant("HeadHolder");
    CharacterCustomizer& customizer = *figure->Get<CharacterCustomizer>();
    const Outfit outfit(figure);
    // Looked up afresh at each use, because setting up the figure may replace the head.
    const auto head = [&] { return holder->Child(0)->Get<MeshRenderer>(); };

    // A stadium match dresses by country, and she has a record of her own.
    const MatchPlayer player{.country = "IND", .battingSkill = 50, .jersey = "No such jersey"};
    customizer.SetUpCharacter(player);
    // The second call must replace the head and hair of the first; adding to them would leave four
    // children.
    customizer.SetUpCharacter(player);
    const auto looks = DataBankManager::Instance()->GetPlayerCustomizationData("IND_F").value();
    ASSERT_EQ(holder->ChildCount(), 2) << "one head and one hair style";
    EXPECT_EQ(head()->mesh.Name(), looks.skullId);
    EXPECT_EQ(outfit.Parts("Skin").at(1)->SharedMaterial()->texture.Name(), looks.textureId);
    // No kit goes by the jersey's name, so the costume stays on the default material.
    EXPECT_EQ(outfit.Parts("Costume").at(1)->SharedMaterial().Name(), "Default");

    // The last child of the hair style is the part hidden until EnableHairObj shows it.
    const Ref<Node> underHelmet = holder->Child(1)->Children().back();
    EXPECT_FALSE(underHelmet->ActiveSelf());
    customizer.EnableHairObj();
    EXPECT_TRUE(underHelmet->ActiveSelf());

    customizer.CustomizeCharacter("Nobody", true);
    EXPECT_EQ(head()->mesh.Name(), looks.skullId);
}

}  // namespace
}  // namespace game

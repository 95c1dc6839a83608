/*
 * Takes each road of the single-player game through its own screens to the first choice of a
 * bowler, then compares the picker with the squad it should come from. The parameter supplies the
 * match format and a script, and one test body runs for each road. The expected names are worked
 * out from the match's own team data, so no player is written into the test. The rows, the two
 * cards and the layout at several screen shapes are checked first, since the tap at the end
 * changes the chosen bowler.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/storage/classic_player.h"
#include "game/match/director/match_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::Prefs;

/// One road of the single-player game, from its own set-up to the match's first bowler picker.
struct Road {
    // Becomes the end of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    int format;
    // Driver lines from the road's first scene to the squad screen, without a line break at the
    // end, since the shared part below brings its own.
    const char* toTheMatch;
};

// Starts with a line break so that it can be joined straight onto a road's script. The minute
// allowed for each wait covers the loading of the match.
constexpr auto kToThePicker = "\ntap \"PLAY\"\nwait scene GameScene 60\nwait control \"Ready\" 60";

const Road kRoads[] = {
    {"QuickMatch", GameData::kFormatScoreMode,
     "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
     "wait text \"MATCH SETTINGS\"\ntap MatchSettingNextButton\n"
     "wait scene SceneStadiumSelection\nscene SceneLoadingSquad\nwait text \"PLAYING XI\""},
    {"TestSeries", GameData::kFormatTestSeries,
     "scene SceneTeamSel_TestSeries\nwait text \"TEST SERIES\"\nwait 1\ntap NextButton\n"
     "tap MatchSettingNextButton\ntap PanelStadiumSelection/Next\n"
     "wait scene SceneLoadingSquad\nwait text \"PLAYING XI\""},
    {"Challenge", GameData::kFormatChallenges,
     "scene SceneChallenges\nwait text \"CHALLENGE NO.1\"\ntap BeginScreen/Frame/Buttons/Ok\n"
     "wait scene SceneLoadingSquad\nwait text \"PLAYING XI\""},
};

/// The text of a row's label, or "(none)".
std::string Shown(const Ref<Node>& row, std::string_view path) {
    // A missing label gives a text that matches no expected name, so the test reports a plain
    // mismatch and does not follow a null node.
    const Ref<Node> label = row->FindDescendant(std::string(path));
    return label ? label->Get<ui::Label>()->Text() : "(none)";
}

std::string LabelAt(std::string_view path) {
    return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
}

/// "RIGHT-ARM ..." or "LEFT-ARM ...".
testing::Matcher<std::string> NamesTheArmOf(const MatchPlayer& player) {
    // A style of "Right" gives "RIGHT-ARM ". Only the start is matched, as the words after it
    // depend on the kind of bowler.
    return testing::StartsWith(text::Upper(player.bowlingStyle) + "-ARM ");
}

// The picture is reached through the face's material, and paths are compared, so a wrong face
// shows up by name in the failure.
std::string FacePath(const MatchPlayer& player) {
    return Asset<Material>::Find(GameData::DIR_FACES + player.faceId)->texture.Path();
}

class RoadBowlerPickerTest : public GameTest, public testing::WithParamInterface<Road> {};

TEST_P(RoadBowlerPickerTest, OffersTheSquadsOwnBowlersByNameFaceAndKindAndNoLiveCard) {
    SignIn();
    ClassicPlayer::StoreGuest();
    // The scenes are opened by name, so the format has to be stored by hand before the first of
    // them loads.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GetParam().format);
    Drive(GetParam().toTheMatch + std::string(kToThePicker));
    const Ref<MatchManager> match = FindByType<MatchManager>();
    const Ref<BowlerSelector> picker = FindByType<BowlerSelector>();
    ASSERT_TRUE(picker->node->ActiveInHierarchy());

    // The user's own side of the database offers every one of its eleven who can bowl.
    std::vector<std::string> bowlers, offered;
    for (const MatchPlayer& player : *match->xmlGamePlayers->MyTeam.players) {
        // An empty unique_id marks a player of the database. One from a card would make every
        // later comparison pointless, so the test stops here.
        ASSERT_TRUE(player.unique_id.empty()) << player.name << " is a card's";
        // A skill of 20 is the least that counts as a bowler. The names are kept in team order,
        // because the comparison with the rows goes by position.
        if (player.bowlingSkill >= 20) bowlers.push_back(text::Upper(player.name));
    }
    // More than four bowlers also means that the first and last rows differ, which the tap at the
    // end relies on.
    ASSERT_GT(bowlers.size(), 4u) << "more than the live team's cards";
    const Ref<Node> countdown = FindNode("BowlerSelection/Choices/Countdown", Inactive::Include);
    const Ref<Node> panel = FindNode("BowlerSelection/Choices", Inactive::Include);
    for (const Ref<BowlerSelectorItem>& row : picker->items_live) {
        const MatchPlayer player = row->GetProfile();
        offered.push_back(Shown(row->node, "Name"));
        EXPECT_THAT(Shown(row->node, "Kind"), NamesTheArmOf(player)) << player.name;
        const Ref<Node> face = row->node->FindDescendant("Face");
        // Asserted, not expected, because the next check goes through the face node.
        ASSERT_TRUE(face && face->ActiveInHierarchy()) << player.name << " has a face, not a blank";
        EXPECT_EQ(face->FindDescendant("Picture")->Get<ui::RawImage>()->GetTexture().Path(),
                  FacePath(player));
        EXPECT_FALSE(row->node->FindDescendant("Card")) << "no card view for " << player.name;
    }
    // Comparing whole lists catches a bowler who is missing, offered twice or out of place.
    EXPECT_EQ(offered, bowlers);

    // Nothing of the live team's cards, and nothing over the rows, at any shape.
    for (const UserPlayerCard& card : DataBankManager::Instance()->Get_MyTeam_UPCList())
        if (card.playerCard) EXPECT_FALSE(Shows(card.playerCard->name)) << card.playerCard->name;
    // The boxes are measured again inside the callback, since a new shape moves the rows, the
    // clock and the panel. Each row must lie wholly inside the panel and clear of the clock.
    AtEachShape([&](const std::string& shape) {
        const ui::Box clock = ui::Rect::Of(countdown)->ScreenBox();
        const ui::Box room = ui::Rect::Of(panel)->ScreenBox();
        for (const Ref<BowlerSelectorItem>& row : picker->items_live) {
            const ui::Box box = ui::Rect::Of(row->node)->ScreenBox();
            EXPECT_FALSE(box.Overlaps(clock)) << Shown(row->node, "Name") << shape;
            EXPECT_TRUE(room.Contains(box)) << Shown(row->node, "Name") << shape;
        }
    });

    // The chosen bowler and the computer's opener are shown as themselves, rated out of 100.
    const MatchPlayer chosen = picker->bowlerItem_live->GetProfile();
    EXPECT_EQ(LabelAt("BowlerSelection/Mine/Card/Name"), text::Upper(chosen.name));
    // On this road the card's Rarity label carries the bowler's arm and kind.
    EXPECT_THAT(LabelAt("BowlerSelection/Mine/Card/Rarity"), NamesTheArmOf(chosen));
    EXPECT_EQ(FindNode("BowlerSelection/Mine/Card/Face")->Get<ui::RawImage>()->GetTexture().Path(),
              FacePath(chosen));
    EXPECT_THAT(LabelAt("BowlerSelection/Mine/Skills/Rows/Fast/Value"), testing::EndsWith("/100"));
    // The computer's side is shown by the first player of its list, and as a batsman: a style of
    // "Right" reads "RIGHT-HAND BAT".
    const MatchPlayer opener = match->xmlGamePlayers->OpponentTeam.players->front();
    EXPECT_EQ(LabelAt("BowlerSelection/Theirs/Card/Name"), text::Upper(opener.name));
    EXPECT_EQ(LabelAt("BowlerSelection/Theirs/Card/Rarity"),
              text::Upper(opener.battingStyle) + "-HAND BAT");
    EXPECT_EQ(
        FindNode("BowlerSelection/Theirs/Card/Face")->Get<ui::RawImage>()->GetTexture().Path(),
        FacePath(opener));

    // A tap on another bowler makes him the one shown.
    const Ref<BowlerSelectorItem> other = picker->items_live.front() == picker->bowlerItem_live
                                              ? picker->items_live.back()
                                              : picker->items_live.front();
    // The row tapped is the last one if the first is already chosen, and the first one otherwise,
    // so the tap has to change the choice. It is found by the name it shows.
    Drive(fmt::format("tap \"{}\"\nwait 0.5", Shown(other->node, "Name")));
    EXPECT_EQ(picker->bowlerItem_live, other);
    // The row's name is in capitals already, as the comparison of the lists showed, so the two
    // labels can be compared directly.
    EXPECT_EQ(LabelAt("BowlerSelection/Mine/Card/Name"), Shown(other->node, "Name"));
}

// Makes one test for each entry of kRoads, ending in its name, such as "/TestSeries", so that a
// single road can be run by filter.
INSTANTIATE_TEST_SUITE_P(EveryRoad, RoadBowlerPickerTest, testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

/*
 * Drives the older multiplayer team screen through its scene and checks its fees, its overs, the
 * back key and the way on to matchmaking. The tests begin with Open, which signs in and loads the
 * scene, then tap controls by path and read labels, stored preferences and balances back. Balances
 * are stored after Open but before the Pay or Play tap that depends on them. Where a button is
 * disabled, the screen's handler is called directly.
 */
#include <gmock/gmock.h>

#include "classic_test.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/home/popups/generic_popup.h"
#include "game/legacy/multiplayer_teams/mp_player_team_scroll_controller.h"
#include "game/legacy/multiplayer_teams/multi_player_match_manager.h"
#include "game/session/records/score_upload.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;

/// The older multiplayer screen in its scene, signed in on a fresh data folder.
class MultiplayerTeamScreenTest : public ClassicTest {
protected:
    MultiplayerTeamScreenTest() {
        options.game.firstScene = std::string(app::Application::kFirstScene);
    }

    // Stores the test series format before the scene loads, so that score mode found afterwards
    // must have been written by the screen itself.
    Ref<MultiPlayerMatchManager> Open() {
        SignIn();
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatTestSeries);
        Drive("scene Staged/MultiplayerTeamScreen\nwait 1");
        return FindByType<MultiPlayerMatchManager>(Inactive::Include);
    }
    static std::string Fee() { return TextAt("PanelMatchFeePopup/Frame/Body/Fee"); }
};

TEST_F(MultiplayerTeamScreenTest, EachTeamTypeHasItsFeeInTokensAndTheOversStayTwo) {
    const Ref<MultiPlayerMatchManager> screen = Open();
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_FORMAT), GameData::kFormatScoreMode);
    EXPECT_EQ(TextAt("PlayerSide/Type/Text"), "One Day International");
    EXPECT_FALSE(screen->curPlayerTeamId.empty()) << "a team is under the mark";
    EXPECT_EQ(TextAt("Overs/Value/Text"), "2");
    EXPECT_FALSE(At("Overs/Next")->Get<ui::Button>()->Interactable());
    EXPECT_FALSE(At("Overs/Prev")->Get<ui::Button>()->Interactable());
    // The buttons are disabled, so the handlers are called directly. Two steps up and one down
    // would end on 3 if they counted, where one of each would cancel out and hide it.
    screen->OnOversNextClicked();
    screen->OnOversPrevClicked();
    screen->OnOversNextClicked();
    EXPECT_EQ(TextAt("Overs/Value/Text"), "2");

    // Seven rows for six types: each pass ends with a tap on Next, so the repeated ODI row proves
    // the wrap after SBL, and the last tap leaves HPL.
    const struct {
        const char* type;
        const char* fee;
    } types[] = {{"ODI", "MATCH FEE = 1 TOKEN"},  {"HPL", "MATCH FEE = 3 TOKENS"},
                 {"MPL", "MATCH FEE = 2 TOKENS"}, {"CSL", "MATCH FEE = 2 TOKENS"},
                 {"ICL", "MATCH FEE = 2 TOKENS"}, {"SBL", "MATCH FEE = 2 TOKENS"},
                 {"ODI", "MATCH FEE = 1 TOKEN"}};
    // The loop relies on this -1 being below even the smallest fee, 1, to reach the tokens panel
    // on each pass.
    ASSERT_EQ(MyXMLPrefs::GetPrefsTokens(), -1) << "no balance is stored";
    for (const auto& [type, fee] : types) {
        SCOPED_TRACE(type);
        EXPECT_EQ(screen->playerTeamType, type);
        Drive("tap NextButton");
        EXPECT_EQ(Fee(), fee);
        Drive("tap PanelMatchFeePopup/Frame/Buttons/Play");
        EXPECT_TRUE(Visible("PanelTokens")) << "too few tokens for any fee";
        Drive(
            "tap PanelTokens/Frame/Buttons/Ok\ntap PanelMatchFeePopup/Frame/Close\ntap "
            "PlayerSide/Type/Next\nwait 0.5");
    }
    EXPECT_EQ(screen->playerTeamType, "HPL");
    // From HPL the first tap goes back to ODI, and the second goes past the start of the list to
    // SBL.
    Drive("tap PlayerSide/Type/Prev\nwait 0.5\ntap PlayerSide/Type/Prev\nwait 0.5");
    EXPECT_EQ(screen->playerTeamType, "SBL") << "back round from the first";
    EXPECT_TRUE(Visible("Settings/Stadium")) << "the level check opened the stadium";
    EXPECT_FALSE(Visible("Settings/Lock"));

    // Australia's ranks are 5 and 10, Bangladesh's 9 and 8: their halves go to the even rank.
    Drive("tap PlayerSide/Type/Next\nwait 0.5");
    ASSERT_EQ(screen->playerTeamType, "ODI");
    const auto list = FindByType<MPPlayerTeamScrollController>();
    EXPECT_EQ(list->GetTeamNameFromIndex(1), "AUSTRALIA");
    // (5 + 10) / 2 is 7.5 and (9 + 8) / 2 is 8.5, and both become 8. Rounding halves up would give
    // 9 for the second, and cutting them off 7 for the first, so both teams are needed.
    EXPECT_EQ(list->GetTeamAvgRank(1), 8);
    EXPECT_EQ(list->GetTeamNameFromIndex(2), "BANGLADESH");
    EXPECT_EQ(list->GetTeamAvgRank(2), 8);
}

TEST_F(MultiplayerTeamScreenTest, TheBackKeyClosesTheFeePopupThenTheTokensPanelThenLeaves) {
    Open();
    Stub(scene_names::kLoadingHome);
    Drive("tap NextButton\ntap PanelMatchFeePopup/Frame/Buttons/Play");
    ASSERT_TRUE(Visible("PanelTokens"));
    // The tokens panel was opened last, yet the popup closes before it. Each press closes one
    // thing, and the screen is left only once neither is open.
    Drive("key press Escape");
    EXPECT_FALSE(Visible("PanelMatchFeePopup")) << "the fee popup goes first";
    EXPECT_TRUE(Visible("PanelTokens"));
    Drive("key press Escape");
    EXPECT_FALSE(Visible("PanelTokens"));
    EXPECT_TRUE(Visible("PanelTeam")) << "the screen stays";
    Drive("key press Escape\nwait scene SceneLoadingHome");
}

TEST_F(MultiplayerTeamScreenTest, TokensEnoughLeadToTheMatchmakingAndTheCoinsAreTakenOnce) {
    Open();
    MyXMLPrefs::SavePrefsTokens(1);
    // Enough for two fees of 500, so a second charge would show as 0 and not be stopped by a lack
    // of coins.
    MyXMLPrefs::SavePrefsCoins(1000);
    Stub("SceneTeamSel_MP_ScoreMode");
    Drive("tap NextButton\ntap PanelMatchFeePopup/Frame/Buttons/Pay");
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Prefs::GetInt(MultiPlayerMatchManager::kFeeKey), 1);
    // On the disk with the payment, as a game killed now would find it.
    EXPECT_THAT(platform::DataFiles::Read("prefs.json").value_or(""),
                testing::HasSubstr("\"PREFS_QUCIKMATCH_FEE\":1"));
    EXPECT_FALSE(At("PanelMatchFeePopup/Frame/Buttons/Pay")->Get<ui::Button>()->Interactable());
    // Goes round the disabled button, so the handler itself has to refuse a second payment.
    FindByType<MultiPlayerMatchManager>()->OnMatchFeeCoinsClicked();
    EXPECT_EQ(Coins(), 500) << "one match, one fee";
    Drive("tap PanelMatchFeePopup/Frame/Buttons/Play\nwait scene SceneTeamSel_MP_ScoreMode");
    EXPECT_EQ(Tokens(), 1) << "the screen takes no tokens";
}

// Its PLAY opened the live matchmaking with no stadium, where nobody was ever found: it takes the
// live home's first stadium, and the bot comes.
TEST_F(MultiplayerTeamScreenTest, PlayMeetsTheBotOnTheLiveHomesFirstStadium) {
    // No scene is stubbed here, unlike in the test before, so the real matchmaking runs and goes
    // on to the match.
    Open();
    MyXMLPrefs::SavePrefsTokens(1);
    MyXMLPrefs::SavePrefsCoins(1000);
    Drive(
        "tap NextButton\ntap PanelMatchFeePopup/Frame/Buttons/Pay\n"
        "tap PanelMatchFeePopup/Frame/Buttons/Play\nwait scene SceneTeamSel_MP_ScoreMode 10\n"
        "wait 0.5");
    EXPECT_EQ(TextAt("Safe/PotDetails"), "2 overs  ·  Chennai");
    Drive("wait scene GameScene 60");
    // Read once the match scene is up, so the stadium and the opponent must have outlived the
    // change of scene.
    EXPECT_EQ(DataBankManager::Instance()->Pot().name, "Marina Maidan");
    ASSERT_TRUE(DataBankManager::Instance()->GetUpdateScoreHelper());
    EXPECT_TRUE(DataBankManager::Instance()->GetUpdateScoreHelper()->is_bot);
}

TEST_F(MultiplayerTeamScreenTest, WatchVideoSaysThatThereAreNone) {
    Open();
    Drive("tap NextButton\ntap PanelMatchFeePopup/Frame/Buttons/Video");
    EXPECT_EQ(TextAt("GenericPopup/Looks/Normal/Frame/Body/Content"), GenericPopup::kNoVideos);
    EXPECT_TRUE(Visible("PanelMatchFeePopup")) << "the fee is still to be paid";
}

}  // namespace
}  // namespace game

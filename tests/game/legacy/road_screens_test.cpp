#include <gmock/gmock.h>

#include "classic_test.h"
#include "crypto/xml_encryption.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/quick_match/qm_team_cell_view.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/quick_match/quick_match_manager.h"
#include "game/legacy/squad/squad_item.h"
#include "game/legacy/squad/squad_manager.h"
#include "game/legacy/stadiums/select_stadium_manager.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_texts.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"
#include "support/game_test.h"
#include "support/screen_boxes.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using crypto::XmlEncryption;
using platform::DataFiles;
using platform::Prefs;

constexpr auto kDatabase = "fyrteams_20Nov2019";

std::string Key() {
    return XmlEncryption::TripleDesKeyFromPassPhrase(protocol::Settings::Current().filePassPhrase);
}

/// The built-in database, decrypted.
xml::Element BuiltInDatabase() {
    xml::Element document = xml::Parse(engine::resources::ReadText(kDatabase).value());
    XmlEncryption::Decrypt(document, Key(), "yBVIHak");
    return document;
}

xml::Element& Team(xml::Element& document, const std::string& type, const std::string& id) {
    for (xml::Element& group : document.children) {
        if (group.Attribute("type") != type) continue;
        for (xml::Element& team : group.children) {
            if (team.Attribute("id") == id) return team;
        }
    }
    throw std::runtime_error("no team " + id);
}

std::vector<xml::Element>& Players(xml::Element& team) {
    for (xml::Element& child : team.children) {
        if (child.name == "players") return child.children;
    }
    throw std::runtime_error("no players");
}

xml::Element& Field(xml::Element& player, const std::string& name) {
    for (xml::Element& child : player.children) {
        if (child.name == name) return child;
    }
    throw std::runtime_error("no " + name);
}

class RoadScreensTest : public GameTest {
protected:
    RoadScreensTest() { options.game.firstScene = ""; }
    ~RoadScreensTest() override { engine::resources::Unmount(content.path); }

    void Choose(const std::string& myType, const std::string& mine, const std::string& theirType,
                const std::string& theirs) {
        Game();
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
        Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, myType);
        Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, mine);
        Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, theirType);
        Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, theirs);
    }

    /// Ships a database changed by `change` in place of the built-in one.
    void ShipDatabase(const std::function<void(xml::Element&)>& change) {
        xml::Element document = BuiltInDatabase();
        change(document);
        XmlEncryption::Encrypt(document, "groups", Key(), "yBVIHak");
        engine::files::Write(content.path / "resources" / (std::string(kDatabase) + ".xml"),
                             document.Dump());
        Drive("mount " + content.path.string());
    }

    Ref<SquadManager> OpenSquad() {
        Drive("scene SceneLoadingSquad\nwait 1");
        return FindByType<SquadManager>(Inactive::Include);
    }

    /// The saved database as the next screen reads it.
    static std::vector<MatchPlayer> Saved(const std::string& type, const std::string& id) {
        const Ref<XMLGamePlayers> reader = FindByType<XMLGamePlayers>(Inactive::Include);
        return *reader->LoadTeamSquadFromTeamType(type, id);
    }

    static std::vector<int> Orders(const std::vector<MatchPlayer>& squad) {
        std::vector<int> orders;
        for (const MatchPlayer& player : squad) orders.push_back(player.battingOrder);
        return orders;
    }

    TemporaryFolder content;
};

TEST_F(RoadScreensTest, TheOpponentIsNumberedAndGivenACaptainOnceInTheDatabase) {
    Choose("ODI", "IND", "ODI", "NZ");
    ShipDatabase([](xml::Element& document) {
        std::vector<xml::Element>& players = Players(Team(document, "ODI", "NZ"));
        for (int i = 0; i < std::ssize(players); ++i) {
            players[i].attributes["battingorder"] = std::to_string(std::max(1, i));
            Field(players[i], "captain").text = "No";
        }
    });
    const Ref<SquadManager> squad = OpenSquad();
    EXPECT_EQ(squad->oppoItems.size(), 15u) << "each player once";
    EXPECT_EQ(squad->content_oppo_11->Children().size(), 11u);
    EXPECT_EQ(squad->content_oppo_additonal->Children().size(), 4u);

    const std::vector<MatchPlayer> saved = Saved("ODI", "NZ");
    EXPECT_EQ(Orders(saved), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(saved.front().isCaptain) << "the opener leads";
    EXPECT_EQ(std::ranges::count_if(saved, &MatchPlayer::isCaptain), 1);
    EXPECT_EQ(squad->playerItems.size(), 15u);
}

TEST_F(RoadScreensTest, CorrectionsThatDoNotShowAreMadeOnceAndTheSideShownAsItStands) {
    Choose("ODI", "IND", "ODI", "NZ");
    ShipDatabase([](xml::Element& document) {
        std::vector<xml::Element>& players = Players(Team(document, "ODI", "NZ"));
        players[1].attributes["battingorder"] = "1";
        for (xml::Element& player : players) Field(player, "captain").text = "No";
    });
    // Saving fails: a folder stands where the copy would go.
    std::filesystem::create_directories(DataFiles::Path(kDatabase) / "in the way");
    const Ref<SquadManager> squad = OpenSquad();
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->oppoItems.size(), 15u);
    EXPECT_EQ(std::ranges::count_if(squad->OppoTeamSquad, &MatchPlayer::isCaptain), 0);
    // The rules still stand between the side and the match.
    squad->LoadGame();
    EXPECT_THAT(squad->textValidationMsg->Text(),
                testing::StartsWith("No Captain in NZ Playing XI!"));
}

// The squad's BACK goes to the screen that led to it: the stadium screen where the match's ground
// was chosen, and a challenge's own screen, which has no ground to choose.
TEST_F(RoadScreensTest, TheSquadGoesBackToTheScreenThatLedToIt) {
    const struct {
        int format;
        const char* scene;
    } cases[] = {
        {GameData::kFormatScoreMode, scene_names::kStadiumSelection},
        {3, scene_names::kStadiumSelection},
        {GameData::kFormatChallenges, "SceneChallenges"},
    };
    Choose("ODI", "IND", "ODI", "PAK");
    for (const auto& [format, scene] : cases) {
        SCOPED_TRACE(format);
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, format);
        OpenSquad();
        Drive(fmt::format("tap Header/Back\nwait scene {}", scene));
        EXPECT_EQ(scenes::Current(), scene);
    }
}

TEST_F(RoadScreensTest, ASwapAndAnEditAreSavedAndRebuildTheSide) {
    Choose("ODI", "ENG", "ODI", "AUS");
    const Ref<SquadManager> squad = OpenSquad();
    const MatchPlayer second = squad->PlayerTeamSquad.at(1),
                      twelfth = squad->PlayerTeamSquad.at(11);
    squad->OnPlayerSelected(second);
    squad->OnSwapPlayerClicked();
    squad->OnPlayerSelected(twelfth);
    EXPECT_FALSE(squad->isSwapMode);
    EXPECT_EQ(squad->PlayerTeamSquad.at(1).id, twelfth.id) << "into the eleven";
    EXPECT_EQ(squad->PlayerTeamSquad.at(11).id, second.id) << "and out of it";

    squad->OnPlayerSelected(squad->PlayerTeamSquad.at(4));
    squad->ShowCustomize();
    squad->PlayerName->SetText("Zubin Ashcroft");
    squad->JerseyName->SetText("ZUBIN");
    squad->JerseyNum->SetText("77");
    squad->UpdateNewPlayerInfo();
    EXPECT_FALSE(squad->PanelCustomize->ActiveSelf());
    EXPECT_EQ(squad->PlayerTeamSquad.at(4).name, "ZUBIN ASHCROFT");
    const std::vector<MatchPlayer> saved = Saved("ODI", "ENG");
    EXPECT_EQ(saved.at(4).jerseyName, "ZUBIN");
    EXPECT_EQ(saved.at(4).jerseyNum, 77);
    EXPECT_EQ(saved.at(1).id, twelfth.id);

    // A short name is refused and nothing is written.
    squad->OnPlayerSelected(squad->PlayerTeamSquad.at(4));
    squad->ShowCustomize();
    squad->PlayerName->SetText("Raj");
    squad->UpdateNewPlayerInfo();
    EXPECT_TRUE(squad->PanelValidationPopup->ActiveSelf());
    EXPECT_EQ(squad->textValidationMsg->Text(), "Player Name should be minimum 5 Characters!");
    EXPECT_EQ(Saved("ODI", "ENG").at(4).name, "ZUBIN ASHCROFT");
}

// The dressing room showed every batsman right-handed, whichever hand was chosen or saved.
TEST_F(RoadScreensTest, TheEditedPlayersFigureTakesTheHandThatIsChosen) {
    Choose("ODI", "ENG", "ODI", "AUS");
    const Ref<SquadManager> squad = OpenSquad();
    const auto batsLeft = [&] { return squad->BatsmanModel->LocalScale().x < 0; };
    const MatchPlayer opener = squad->PlayerTeamSquad.front();
    ASSERT_EQ(opener.battingStyle, "Right");
    squad->OnPlayerSelected(opener);
    squad->ShowCustomize();
    ASSERT_TRUE(squad->BatsmanModel->ActiveSelf());
    EXPECT_FALSE(batsLeft());
    squad->BattingStyle_Left->SetOn(true);
    EXPECT_TRUE(batsLeft()) << "as soon as he is made a left-hander";
    squad->UpdateNewPlayerInfo();
    EXPECT_EQ(Saved("ODI", "ENG").front().battingStyle, "Left");

    // A saved left-hander is shown so the next time, and another player as he is.
    squad->OnPlayerSelected(squad->PlayerTeamSquad.front());
    EXPECT_TRUE(batsLeft());
    squad->OnPlayerSelected(squad->PlayerTeamSquad.at(1));
    EXPECT_FALSE(batsLeft());
}

TEST_F(RoadScreensTest, ATestPlayerKeepsHisShirtWhenEdited) {
    Choose("TEST", "ENG", "TEST", "AUS");
    const Ref<SquadManager> squad = OpenSquad();
    const MatchPlayer opener = squad->PlayerTeamSquad.front();
    squad->OnPlayerSelected(opener);
    squad->ShowCustomize();
    EXPECT_EQ(squad->JerseyName->Text(), "-");
    EXPECT_EQ(squad->JerseyNum->Text(), "-");
    EXPECT_FALSE(squad->jerseyNameText->node->ActiveSelf()) << "no print on the back";
    squad->PlayerName->SetText("Callum Westmere");
    squad->UpdateNewPlayerInfo();
    EXPECT_FALSE(squad->PanelValidationPopup->ActiveSelf());
    const MatchPlayer saved = Saved("TEST", "ENG").front();
    EXPECT_EQ(saved.name, "CALLUM WESTMERE");
    EXPECT_EQ(saved.jerseyName, opener.jerseyName);
    EXPECT_EQ(saved.jerseyNum, opener.jerseyNum);
}

TEST_F(RoadScreensTest, TheQuickMatchAsksTheFeeOnceForARegionalLeague) {
    options.game.firstScene = std::string(app::Application::kFirstScene);
    SignIn();
    Drive("scene SceneTeamSel_QuickMatch\nwait 1");
    const Ref<QuickMatchManager> screen = FindByType<QuickMatchManager>(Inactive::Include);
    EXPECT_EQ(screen->playerTeamTypeText->Text(), "One Day International");
    EXPECT_EQ(screen->oppoTeamTypeText->Text(), "One Day International");
    EXPECT_EQ(screen->textOvers->Text(), "2");
    EXPECT_EQ(screen->textDifficulty->Text(), "MEDIUM");
    EXPECT_NE(screen->curPlayerTeamId, screen->curOppTeamId);
    EXPECT_TRUE(screen->NextButton->ActiveSelf());

    // Six types a side, round and round.
    for (int i = 0; i < 6; ++i) screen->OnOppoNextTeamTypeClicked();
    EXPECT_EQ(screen->oppoTeamType, "ODI");
    screen->OnOppoPrevTeamTypeClicked();
    EXPECT_EQ(screen->oppoTeamType, "SBL");
    screen->OnOppoPrevTeamTypeClicked();
    screen->OnOppoPrevTeamTypeClicked();
    screen->OnOppoPrevTeamTypeClicked();
    EXPECT_EQ(screen->oppoTeamType, "MPL");

    MyXMLPrefs::SavePrefsCoins(499);
    screen->OnPlayerSelectionNextButtonClicked();
    EXPECT_TRUE(screen->PanelMatchFeePopup->ActiveSelf());
    EXPECT_FALSE(screen->ButtonMatchFeeCoins->Interactable());
    screen->OnMatchFeeCoinsClicked();
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 499);
    screen->CloseMatchFeePopup();

    MyXMLPrefs::SavePrefsCoins(500);
    screen->OnPlayerSelectionNextButtonClicked();
    EXPECT_TRUE(screen->ButtonMatchFeeCoins->Interactable());
    screen->OnMatchFeeCoinsClicked();
    EXPECT_EQ(PreferenceUtility::GetCurrentCoins(), 0);
    EXPECT_EQ(Prefs::GetInt(QuickMatchManager::kFeeKey), 1);
    EXPECT_TRUE(screen->PanelMatchSettings->ActiveSelf());
    screen->OnMatchSettingsBackButtonClicked();
    screen->OnPlayerSelectionNextButtonClicked();
    EXPECT_FALSE(screen->PanelMatchFeePopup->ActiveSelf()) << "paid already";
    EXPECT_TRUE(screen->PanelMatchSettings->ActiveSelf());

    for (int i = 0; i < 6; ++i) screen->OnOversNextClicked();
    EXPECT_EQ(screen->textOvers->Text(), "50");
    EXPECT_FALSE(screen->oversNextButton->Interactable());
    for (int i = 0; i < 9; ++i) screen->OnOversPrevClicked();
    EXPECT_EQ(screen->textOvers->Text(), "1");
    EXPECT_FALSE(screen->oversPrevButton->Interactable());
    screen->OnDifficulyNextClicked();
    EXPECT_EQ(screen->textDifficulty->Text(), "HARD");

    const std::string mine = screen->curPlayerTeamId, theirs = screen->curOppTeamId;
    screen->OnMatchSettingsNextButtonClicked();
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "ODI");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE), "MPL");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM), mine);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM), theirs);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 1);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY), 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class ClassicRoadTest : public GameTest {};

TEST_F(ClassicRoadTest, AQuickMatchIsPlayedLiveWithItsSettingsAndCountedInTheStatistics) {
    SignIn();
    ClassicPlayer::StoreGuest();
    Drive(
        "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
        "wait text \"MATCH SETTINGS\"\ntap Overs/Prev\ntap Difficulty/Next\n"
        "tap MatchSettingNextButton\nwait scene SceneStadiumSelection\nwait 1");
    // Mumbai, chosen on the stadium screen, is a ground of the live match too.
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, "19");
    // A live practice match played before this one keeps the practice's own picture, of Chennai,
    // under the practice's id.
    std::optional<Tournament> practice;
    ServerManager::Instance->GetPracticePot(
        [&practice](const std::optional<Tournament>& pot) { practice = pot; });
    ASSERT_TRUE(RunUntil([&practice] { return practice.has_value(); }));
    Asset<Sprite> chennai;
    SpriteDownloadManager::Instance->Get_TournamentCard_Sprite(
        practice->image, [&chennai](const Asset<Sprite>& picture, auto&) { chennai = picture; },
        practice->_id);
    ASSERT_TRUE(RunUntil([&chennai] { return bool(chennai); }));
    // The opening shot of the ground calls the match as the single-player game does, where it
    // said "PRACTICE", the tournament that carries it.
    Drive(
        "scene SceneLoadingSquad\nwait text \"PLAYING XI\"\ntap \"PLAY\"\n"
        "wait scene GameScene 60\nwait text \"QUICK MATCH\" 60\nwait control \"Ready\" 60");
    EXPECT_EQ(DataBankManager::Instance()->Pot().overs, 1) << "the set-up's overs";
    EXPECT_EQ(DataBankManager::Instance()->Pot().stadium, "MUMBAI") << "the ground chosen";
    EXPECT_THAT(DataBankManager::Instance()->Pot().image, testing::EndsWith("/pots/mumbai.png"))
        << "the scoreboard's picture of the ground, where it showed the practice's Chennai";
    const Ref<Node> logo = FindNode("SlideExtras/Logo", Inactive::Include);
    ASSERT_TRUE(RunUntil([&logo] { return logo->ActiveSelf(); }));
    EXPECT_NE(logo->Get<ui::Image>()->GetSprite(), chennai)
        << "Mumbai's, not the practice's kept under its id";
    // The player as the single-player game shows him, by his picture too, not the account's.
    ASSERT_NE(DataBankManager::Instance()->GetProfilePicId(), ClassicPlayer::kAvatar);
    EXPECT_EQ(
        FindNode("PlayerPanel/Avatar/Picture", Inactive::Include)->Get<ui::Image>()->GetSprite(),
        PlayerInfoAccessTable::Avatar(ClassicPlayer::kAvatar));
    EXPECT_TRUE(scenes::IsLoaded("Stadium/Mumbai"));
    EXPECT_EQ(DataBankManager::Instance()->GetCurrentGameMode(), GameMode::PracticeMode);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY), 3) << "as the set-up chose";
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 1);
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesPlayed(), 0);

    Drive("tap \"Ready\"\nbat all\nwait control Buttons/Home 60");
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesPlayed(), 1);
    EXPECT_EQ(FindNode("PracticeResult/Stage/ScoresPlace/Scores/You/Avatar/Picture")
                  ->Get<ui::Image>()
                  ->GetSprite(),
              PlayerInfoAccessTable::Avatar(ClassicPlayer::kAvatar))
        << "the result shows him by the same picture";
    // Counted as the result page calls it.
    const bool won =
        FindNode("PracticeResult/Stage/Verdict/Victory", Inactive::Include)->ActiveInHierarchy();
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesWon(), won ? 1 : 0);
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesLost(), won ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt("S_MOM_AWARDS"), won ? 1 : 0);
    // No practice: the single-player game's words, and the next match set up from its home.
    EXPECT_TRUE(FindNode("Advice/Classic")->ActiveInHierarchy());
    EXPECT_FALSE(FindNode("Advice/Text", Inactive::Include)->ActiveInHierarchy());
    EXPECT_FALSE(FindNode("Buttons/Again", Inactive::Include)->ActiveInHierarchy());
    EXPECT_NE(Prefs::GetString(ClassicPlayer::kNameKey), ClassicPlayer::kGuestMark)
        << "the live match stores the account's name";
    EXPECT_TRUE(ClassicPlayer::IsGuest()) << "which names nobody in this game";
    Drive("tap Buttons/Home\nwait scene SceneHome 60");
    EXPECT_FALSE(LegacyMatchRoad::IsOn()) << "the road ends at home";
    EXPECT_EQ(Prefs::GetString(ClassicPlayer::kNameKey), ClassicPlayer::kGuestMark)
        << "and the home has its name back";
}

TEST_F(ClassicRoadTest, AGroundThatCannotLoadEndsTheRoadAtHomeWithANotice) {
    SignIn();
    ClassicPlayer::StoreGuest();
    ASSERT_GT(CutDownloadedGrounds(), 0);
    Drive(
        "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
        "wait text \"MATCH SETTINGS\"\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection\nscene SceneLoadingSquad\nwait text \"PLAYING XI\"\n"
        "tap \"PLAY\"");
    AwaitTheGroundsNotice();
    Drive("tap \"HOME\"\nwait scene SceneHome 60");
    EXPECT_FALSE(LegacyMatchRoad::IsOn());
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesPlayed(), 0);
}

// ONLINE MATCH paid "+25 EXPERIENCE", and the account's level stayed at 0: the session kept the
// server's new experience under one of its two names. That experience is the account's, which the
// live home shows; the classic screens' bars show the classic level, which it does not move.
TEST_F(ClassicRoadTest, TheExperienceOfAnOnlineMatchReachesTheAccountAndNotTheClassicLevel) {
    SignIn();
    ClassicPlayer::StoreGuest();
    const DataBankManager& store = *DataBankManager::Instance();
    ASSERT_EQ(store.Get_CurrentXP_NVRD(), 0);
    Drive(
        "match \"Marina Maidan\"\nwait control \"Ready\" 60\ntap \"Ready\"\nbat all\n"
        "wait text \"EXPERIENCE\" 120");
    const int xp = store.Get_CurrentXP_NVRD();
    EXPECT_GT(xp, 0);
    EXPECT_EQ(xp, store.Get_CurrentXP_VRD());
    Drive("scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"");
    const auto shown = [](std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    };
    EXPECT_EQ(shown("TopBar/Level/Text"), "CLASSIC LEVEL 0");
    EXPECT_EQ(shown("TopBar/Xp/Text"), "0/350 XP");
}

TEST_F(ClassicRoadTest, AMatchThatTheServerWillNotStartEndsTheRoadAtHomeWithANotice) {
    SignIn();
    ClassicPlayer::StoreGuest();
    DataBankManager& store = *DataBankManager::Instance();
    store.SetGameMode(GameMode::PracticeMode);
    Tournament pot = store.Pot();
    pot._id = "no-such-pot";
    store.EncryptSessionTournamentData(pot);
    Prefs::SetInt(LegacyMatchRoad::kRoadKey, 1);
    Drive("scene SceneLoadingVersus\nwait text \"CAN'T BE STARTED\" 30");
    EXPECT_EQ(scenes::Current(), scene_names::kLoadingVersus) << "no match without a ticket";
    Drive("tap \"OK\"\nwait scene SceneHome 30");
    EXPECT_FALSE(LegacyMatchRoad::IsOn());
}

// A batsman who leaves every ball is bowled again and again, and each wicket takes 5 off the live
// score: his result showed that score as his runs, and no wicket at all.
TEST_F(ClassicRoadTest, TheResultShowsTheRunsMadeAndTheWicketsThatTookRunsOffTheScore) {
    SignIn();
    Drive(
        "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
        "wait text \"MATCH SETTINGS\"\ntap Overs/Prev\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection\nscene SceneLoadingSquad\nwait text \"PLAYING XI\"\n"
        "tap \"PLAY\"\nwait scene GameScene 60\nwait control \"Ready\" 60\ntap \"Ready\"\n"
        "wait control Buttons/Home 120");
    const Ref<MatchManager> match = FindByType<MatchManager>();
    const int wickets = match->scoreController->VEKWicket();
    const int score = match->scoreController->RunsTaken();
    ASSERT_GT(wickets, 0);
    ASSERT_LT(score, 0);
    const auto shown = [](std::string_view path) {
        return FindNode(path)->Get<ui::Label>()->Text();
    };
    EXPECT_EQ(shown("You/Score"), std::to_string(score)) << "the score that decided the match";
    EXPECT_EQ(shown("Runs/Text"), std::to_string(Prefs::GetInt("S_TOTAL_RUNS")));
    EXPECT_EQ(shown("Wickets/Text"), std::to_string(wickets));
    // They are his own, which fell: the tile said "Wickets taken", as if his bowlers took them.
    EXPECT_EQ(shown("Wickets/Caption"), "Wickets lost");
    const MatchStatistics made = match->UserMatchStatistics().value();
    EXPECT_EQ(made.runs + made.wicketsCost, score);
    EXPECT_THAT(shown("Advice/Classic"),
                testing::StartsWith(score_texts::WicketsCost(made, wickets) + " The match is in"));
    EXPECT_THAT(shown("Advice/Classic"), testing::EndsWith("Set up the next one from the home."));
    // A side that scored below zero lost: the coach's words say so, and praise nothing.
    const auto visible = [](std::string_view path) {
        return FindNode(fmt::format("PracticeResult/Stage/{}", path), Inactive::Include)
            ->ActiveInHierarchy();
    };
    ASSERT_TRUE(visible("Verdict/Defeat"));
    EXPECT_TRUE(visible("SheetPlace/Sheet/Body/Advice/Lost"));
    EXPECT_FALSE(visible("SheetPlace/Sheet/Body/Advice/Won"));
    // The statistics count the same result: a loss, with no win and no man of the match.
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesPlayed(), 1);
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesWon(), 0);
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesLost(), 1);
    EXPECT_EQ(Prefs::GetInt("S_MOM_AWARDS"), 0);
}

// A newcomer's first classic match ends with the coach pointing at HOME, the one button of its
// result. The page has no room in its corner for the whole of him: at every shape he stands
// whole, at the size of the page's own picture of him, and he and his box leave clear every
// button and every word of the page.
TEST_F(ClassicTest, AtTheFirstResultTheCoachStandsWholeAndClearOfTheButtonsAndTheWords) {
    OpenSignedIn();
    Drive(
        "tap Tiles/QuickMatch\nwait scene SceneTeamSel_QuickMatch\nwait 1\ntap NextButton\n"
        "wait text \"MATCH SETTINGS\"\ntap Overs/Prev\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection\nwait control StadiumPanel/Next\ntap StadiumPanel/Next\n"
        "wait scene SceneLoadingSquad\nwait text \"PLAYING XI\"\ntap \"PLAY\"\n"
        "wait scene GameScene 60\nwait control \"Ready\" 60\ntap \"Ready\"\n"
        "wait text \"use the direction wheel\" 120\ntap Tutorial/Anywhere\nwait 0.5\n"
        "tap Tutorial/Anywhere\nwait 0.5\ntap Tutorial/Anywhere\nwait text \"The 2x button\"\n"
        "tap Tutorial/Anywhere\nbat all\nwait text \"return to the home\" 120\nwait 1");
    const Ref<Node> coach = FindNode("Tutorial/Coach/Figure"), page = FindNode("PracticeResult");
    ASSERT_TRUE(coach && page);
    AtEachShape([&](const std::string& shape) {
        const ui::Box box = ui::Rect::Of(FindNode("Tutorial/Coach/Box"))->ScreenBox();
        const ui::Box figure = ui::Rect::Of(coach)->ScreenBox();
        const ui::Box screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
        EXPECT_TRUE(screen.Contains(figure)) << "he is cut at the edge" << shape;
        EXPECT_TRUE(screen.Contains(box)) << shape;
        const ui::Box picture = ui::Rect::Of(FindNode("Advice/Coach"))->ScreenBox();
        EXPECT_NEAR(figure.Size().y, picture.Size().y, 1)
            << "he is smaller than his picture" << shape;
        const auto check = [&](const ui::Box& area, const std::string& what) {
            if (area.IsEmpty()) return;
            EXPECT_FALSE(box.Overlaps(area)) << "the box covers " << what << shape;
            EXPECT_FALSE(screen_boxes::Draws(coach, area)) << "he covers " << what << shape;
        };
        for (const ui::Element& element : ui::CollectElements()) {
            const Ref<Node> node = element.widget->node;
            const auto* label = dynamic_cast<const ui::Label*>(element.graphic);
            if (node->IsInside(*page) && label &&
                label->Alpha() * element.appearance.tint.a > 0.05f)
                check(screen_boxes::InkOf(node).Intersection(element.appearance.clip),
                      node->Path());
            // Of the tutorial's own controls only Skip: its target lies on HOME.
            const bool isTutorials = node->IsInside(*FindNode("Tutorial"));
            if (!label && element.TakesTouches() && node->Get<ui::Control>() &&
                (!isTutorials || node->IsInside(*FindNode("Tutorial/Skip"))))
                check(element.VisibleBox(), node->Path());
        }
    });
    Drive("tap Tutorial/Target\nwait scene SceneHome 60");
}

// On the set-up, the back key takes the fee's question away unanswered: nothing is paid.
TEST_F(ClassicTest, TheBackKeyTakesTheMatchFeeQuestionAwayUnpaid) {
    OpenSignedIn();
    MyXMLPrefs::SavePrefsCoins(kCoins);
    Drive(
        "tap Tiles/QuickMatch\nwait scene SceneTeamSel_QuickMatch\nwait 1\n"
        "tap PlayerSide/Type/Next\ntap PlayerSide/Type/Next\nwait text \"Metro Premier League\"\n"
        "wait 1\ntap NextButton\nwait text \"MATCH FEE\"\nkey press Escape\nwait 0.5");
    EXPECT_FALSE(Visible("PanelMatchFeePopup"));
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(scenes::Current(), "SceneTeamSel_QuickMatch");
}

// The ball's speed comes up after each delivery, below the radar and the connection's strip,
// while a classic match keeps its score panels in sight: at every shape nothing is drawn over its
// words.
TEST_F(ClassicRoadTest, NothingCoversTheBallsSpeed) {
    SignIn();
    ClassicPlayer::StoreGuest();
    Drive(
        "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
        "wait text \"MATCH SETTINGS\"\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection\nscene SceneLoadingSquad\nwait text \"PLAYING XI\"\n"
        "tap \"PLAY\"\nwait scene GameScene 60\nwait control \"Ready\" 60\ntap \"Ready\"");
    const Ref<Node> pill = FindNode("FieldingOverlay/BallSpeed", Inactive::Include);
    const Ref<Node> speed = FindNode("BallSpeed/BallSpeedText", Inactive::Include);
    const auto shown = [&] { return pill->Get<ui::Group>()->Alpha() > 0.99f; };
    ASSERT_TRUE(RunUntil(shown, 60));
    AtEachShape([&](const std::string& shape) {
        ASSERT_TRUE(shown()) << shape;
        const auto isOwn = [&](const Ref<Node>& node) { return node->IsInside(*pill); };
        for (const std::string& path : screen_boxes::DrawnOver(screen_boxes::InkOf(speed), isOwn))
            ADD_FAILURE() << path << " covers the ball's speed" << shape;
    });
}

// A tap on a ground beside the mark only brings it there; a tap on the marked one offers it, by
// its name and price, so that the ground bought is the one the player looked at.
TEST_F(ClassicRoadTest, ATapBringsAGroundUnderTheMarkAndATapThereOffersItByName) {
    SignIn();
    MyXMLPrefs::SavePrefsCoins(GameData::STADIUM_COINS_COST);
    Drive("scene SceneStadiumSelection\nwait text \"SELECT STADIUM\"\nwait 1");
    const Ref<SelectStadiumManager> screen = FindByType<SelectStadiumManager>();
    ASSERT_EQ(screen->curStadiumId, GameData::FREE_STADIUM_ID);
    Drive("tap \"DUBAI\"\nwait 1");
    EXPECT_FALSE(FindNode("UnlockPopup", Inactive::Include)->ActiveInHierarchy());
    EXPECT_EQ(screen->curStadiumId, "22");
    EXPECT_EQ(screen->stadiumIndex, 1);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), GameData::STADIUM_COINS_COST);
    Drive("tap \"DUBAI\"\nwait text \"UNLOCK STADIUM\"\nwait 0.5");
    const auto shown = [](std::string_view path) {
        return FindNode(path)->Get<ui::Label>()->Text();
    };
    EXPECT_THAT(shown("UnlockPopup/Frame/Body/Message"), testing::HasSubstr("DUBAI"));
    EXPECT_EQ(shown("UnlockPopup/Frame/Body/Price/Text"), "50000");
    // Bought, the marked one is the player's: it goes on, and is no longer offered for rent.
    Drive("tap UnlockPopup/Frame/Buttons/Yes\nwait no text \"UNLOCK STADIUM\"\nwait 0.5");
    EXPECT_TRUE(FindNode("StadiumPanel/Next", Inactive::Include)->ActiveInHierarchy());
    EXPECT_FALSE(FindNode("StadiumPanel/Rent", Inactive::Include)->ActiveInHierarchy());
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "22");
    Drive("tap \"JAIPUR\"\nwait 1");
    EXPECT_EQ(screen->curStadiumId, GameData::FREE_STADIUM_ID);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), GameData::FREE_STADIUM_ID);
    // Short of coins, the screen says where they come from, since none are sold; with them, the
    // rent is asked by name too.
    Drive(
        "tap \"DUBAI\"\nwait 1\ntap \"CHENNAI\"\nwait 1\ntap StadiumPanel/Rent\n"
        "wait text \"NOT ENOUGH COINS\"");
    EXPECT_THAT(shown("NotEnoughPopup/Frame/Body/Message"),
                testing::Not(testing::HasSubstr("STORE")));
    EXPECT_THAT(shown("NotEnoughPopup/Frame/Body/Message"), testing::HasSubstr("SPIN"));
    Drive("tap NotEnoughPopup/Frame/Close");
    MyXMLPrefs::SavePrefsCoins(5000);
    Drive("tap StadiumPanel/Rent\nwait text \"RENT STADIUM\"");
    EXPECT_THAT(shown("RentPopup/Frame/Body/Message"), testing::HasSubstr("CHENNAI"));
}

/// Where the driver taps a node: the middle of its rectangle, in pixels from the top left.
std::string TapOn(const Ref<Node>& node) {
    const Vec2 middle = ui::Rect::Of(node)->ScreenBox().Center();
    return fmt::format("tap {} {}", middle.x, Screen::Height() - middle.y);
}

// A tap on a team's badge beside the mark of the quick match's wheel did nothing, where a swipe
// brought it there and the stadium wheel glided on a tap; and the back key did nothing on the
// set-up. A tap now glides that team under the mark, which chooses it, and the key goes back a
// panel at a time, then home.
TEST_F(ClassicRoadTest, ATapBringsATeamUnderTheMarkAndTheBackKeyStepsBack) {
    SignIn();
    ClassicPlayer::StoreGuest();
    Drive("scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1");
    const Ref<QuickMatchManager> screen = FindByType<QuickMatchManager>();
    const std::string marked = screen->curPlayerTeamId;
    Ref<QMTeamCellView> beside;
    for (const Ref<QMTeamCellView>& cell : FindAllByType<QMTeamCellView>()) {
        bool mine = false;
        for (Ref<Node> up = cell->node; up && !mine; up = up->Parent())
            mine = up == screen->playerScrollController->myScroller->node;
        if (mine && cell->teamId != marked &&
            ui::Rect::Of(cell->node)->ScreenBox().Center().x > 0 &&
            (!beside || std::abs(ui::Rect::Of(cell->node)->ScreenBox().Center().x - 640) <
                            std::abs(ui::Rect::Of(beside->node)->ScreenBox().Center().x - 640))) {
            beside = cell;
        }
    }
    ASSERT_TRUE(beside);
    const std::string tapped = beside->teamId;
    Drive(TapOn(beside->node) + "\nwait 1.5");
    EXPECT_EQ(screen->curPlayerTeamId, tapped) << "was " << marked;

    Drive("tap NextButton\nwait text \"MATCH SETTINGS\"\nkey press Escape\nwait 0.5");
    EXPECT_TRUE(screen->PanelHome->ActiveSelf());
    EXPECT_FALSE(screen->PanelMatchSettings->ActiveSelf());
    // From the teams, home, as BACK goes.
    Drive("key press Escape\nwait 2");
    EXPECT_NE(scenes::Current(), "SceneTeamSel_QuickMatch");
}

// Back from the stadium screen forgot the teams, types, overs and difficulty, and skipped the
// match settings: the set-up opened afresh at its first teams. Each step back goes to the screen
// before, as the player left it.
TEST_F(ClassicRoadTest, BackFromTheStadiumGoesToTheMatchSettingsAsThePlayerLeftThem) {
    SignIn();
    ClassicPlayer::StoreGuest();
    Drive("scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1");
    Ref<QuickMatchManager> screen = FindByType<QuickMatchManager>();
    screen->OnOppoNextTeamTypeClicked();
    screen->playerScrollController->myScroller->JumpToDataIndex(5);
    screen->oppoScrollController->myScroller->JumpToDataIndex(4);
    Drive("wait 1");
    const std::string mine = screen->curPlayerTeamId, theirs = screen->curOppTeamId;
    const std::string theirType = screen->oppoTeamType;
    const std::string names[] = {screen->playerTeamNameText->Text(),
                                 screen->oppoTeamNameText->Text()};
    Drive(
        "tap NextButton\ntap if PanelMatchFeePopup/Frame/Buttons/Pay\nwait text \"MATCH "
        "SETTINGS\"\n"
        "tap Overs/Next\ntap Overs/Next\ntap Difficulty/Prev\nwait 0.3");
    const std::string overs = screen->textOvers->Text(),
                      difficulty = screen->textDifficulty->Text();
    Drive(
        "tap MatchSettingNextButton\nwait scene SceneStadiumSelection\nwait 1\n"
        "key press Escape\nwait scene SceneTeamSel_QuickMatch\nwait 1");

    screen = FindByType<QuickMatchManager>();
    EXPECT_TRUE(screen->PanelMatchSettings->ActiveSelf());
    EXPECT_FALSE(screen->PanelHome->ActiveSelf());
    EXPECT_EQ(screen->textOvers->Text(), overs);
    EXPECT_EQ(screen->textDifficulty->Text(), difficulty);
    // Its NEXT is there, as it was.
    Drive(
        "tap MatchSettingNextButton\nwait scene SceneStadiumSelection\nwait 1\n"
        "key press Escape\nwait scene SceneTeamSel_QuickMatch\nwait 1\nkey press Escape\nwait 1");
    screen = FindByType<QuickMatchManager>();
    EXPECT_TRUE(screen->PanelHome->ActiveSelf());
    EXPECT_EQ(screen->curPlayerTeamId, mine);
    EXPECT_EQ(screen->curOppTeamId, theirs);
    EXPECT_EQ(screen->oppoTeamType, theirType);
    EXPECT_EQ(screen->playerTeamNameText->Text(), names[0]);
    EXPECT_EQ(screen->oppoTeamNameText->Text(), names[1]);
    // Forward again, the stadium is given what was kept.
    Drive(
        "tap NextButton\nwait text \"MATCH SETTINGS\"\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM), mine);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM), theirs);
    EXPECT_EQ(std::to_string(Prefs::GetInt(GameData::PREFS_MATCH_OVERS)), overs);
    // A set-up opened from the home begins afresh.
    Drive(
        "scene SceneHome\nwait 1\nscene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\n"
        "wait 1");
    EXPECT_TRUE(FindByType<QuickMatchManager>()->PanelHome->ActiveSelf());
}

// The stadium screen opened at its first ground, JAIPUR, though the player had bought SYDNEY "for
// every match to come"; and "DAY (OVERCAST)" did not fit its box.
TEST_F(ClassicRoadTest, TheStadiumScreenOpensAtTheGroundOwnedAndEveryTimeFits) {
    SignIn();
    MyXMLPrefs::SavePrefsCoins(GameData::STADIUM_COINS_COST);
    Drive("scene SceneStadiumSelection\nwait text \"SELECT STADIUM\"\nwait 1");
    Ref<SelectStadiumManager> screen = FindByType<SelectStadiumManager>();
    ASSERT_EQ(screen->curStadiumId, GameData::FREE_STADIUM_ID);
    Drive(
        "tap \"DUBAI\"\nwait 1\ntap \"DUBAI\"\nwait text \"UNLOCK STADIUM\"\n"
        "tap UnlockPopup/Frame/Buttons/Yes\nwait no text \"UNLOCK STADIUM\"\nwait 0.5");
    ASSERT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "22");
    Drive("scene SceneStadiumSelection\nwait text \"SELECT STADIUM\"\nwait 1");
    screen = FindByType<SelectStadiumManager>();
    EXPECT_EQ(screen->curStadiumId, "22");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "22");
    for (size_t time = 0; time < GameData::MATCHTIME_NAMES.size(); ++time) {
        SCOPED_TRACE(FindNode("Time/Value/Text")->Get<ui::Label>()->Text());
        EXPECT_EQ(Drive("screen").find("overflowing"), std::string::npos);
        Drive("tap if Time/Next\nwait 0.2");
    }
}

/// The picture that a figure's part wears.
std::string Wears(const Ref<Node>& figure, std::string_view part) {
    const std::vector<Ref<Renderer>> parts = Outfit(figure).Parts(part);
    if (parts.empty() || !parts.front()->SharedMaterial()) return "";
    return parts.front()->SharedMaterial()->texture.Path();
}

std::vector<std::string> Names(const std::vector<MatchPlayer>& players) {
    std::vector<std::string> names;
    for (const MatchPlayer& player : players) names.push_back(player.name);
    return names;
}

std::string FlagAt(std::string_view path) {
    return FindNode(path, Inactive::Include)->Get<ui::Image>()->GetSprite().Path();
}

/// A quick match of BANGLADESH against PAKISTAN, whose squads the player has changed: two
/// batsmen swapped, and the new opener renamed and made a left-hander.
class SquadRoadTest : public GameTest {
protected:
    /// Up to the bowler picker, or to the line `until` once the match's scene is loaded.
    void SetUpMatch(std::string_view until = "wait control \"Ready\" 60") {
        SignIn();
        ClassicPlayer::StoreGuest();
        Drive(
            "scene SceneTeamSel_QuickMatch\nwait text \"QUICK MATCH\"\nwait 1\ntap NextButton\n"
            "wait text \"MATCH SETTINGS\"\ntap Overs/Prev\ntap MatchSettingNextButton\n"
            "wait scene SceneStadiumSelection");
        Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "BAN");
        Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "PAK");
        Drive("scene SceneLoadingSquad\nwait text \"PLAYING XI\"");
        const Ref<XMLGamePlayers> database = FindByType<XMLGamePlayers>(Inactive::Include);
        const std::vector<MatchPlayer> before = *database->MyTeamFullSquad;
        const MatchPlayer opener = before.at(0), third = before.at(2);
        database->UpdatePlayerBattingOrder(true, "BAN", opener, third.battingOrder);
        database->UpdatePlayerBattingOrder(true, "BAN", third, opener.battingOrder);
        MatchPlayer edited = third;
        edited.name = "Zed Lefthand";
        edited.battingStyle = "Left";
        database->SaveEditedPlayerInfo(true, "BAN", third, edited, false);
        mine = *database->LoadTeamSquadFromTeamType("ODI", "BAN");
        theirs = *database->LoadOpponentSquadFromTeamType("ODI", "PAK");
        // The live match's own settings name other teams before it starts.
        Drive(fmt::format("tap \"PLAY\"\nwait scene GameScene 60\n{}", until));
        match = FindByType<MatchManager>();
    }

    std::vector<MatchPlayer> mine, theirs;
    Ref<MatchManager> match;
};

TEST_F(SquadRoadTest, TheMatchIsPlayedByTheSquadsAsThePlayerLeftThem) {
    SetUpMatch();
    ASSERT_EQ(mine.front().name, "ZED LEFTHAND");
    const std::vector<MatchPlayer> elevenOfMine(mine.begin(), mine.begin() + 11),
        elevenOfTheirs(theirs.begin(), theirs.begin() + 11);

    const XMLGamePlayers& sides = *match->xmlGamePlayers;
    EXPECT_EQ(sides.MyTeam.id, "BAN");
    EXPECT_EQ(sides.OpponentTeam.id, "PAK") << "the computer's own side of the database";
    EXPECT_EQ(Names(*sides.MyTeam.players), Names(elevenOfMine)) << "in the order left";
    EXPECT_EQ(Names(*sides.OpponentTeam.players), Names(elevenOfTheirs));
    for (const MatchPlayer& player : *sides.MyTeam.players)
        EXPECT_EQ(player.jersey, "costumes/odi/BAN/gencostume_rh") << player.name;
    for (const MatchPlayer& player : *sides.OpponentTeam.players)
        EXPECT_EQ(player.jersey, "costumes/odi/PAK/gencostume_rh") << player.name;

    // At the crease: the renamed left-hander opens, in his side's kit.
    const Ref<BattingController> batting = match->battingController;
    const Ref<Batsman> striker = batting->striker;
    EXPECT_EQ(striker->GetProfile().name, "ZED LEFTHAND");
    EXPECT_TRUE(striker->isLeftHand);
    EXPECT_EQ(Wears(striker->goBatsman, "Costume"), "costumes/odi/BAN/gencostume_rh");
    EXPECT_EQ(Wears(striker->goBatsman, "Pads"), "costumes/odi/BAN/batkeeper_props");
    const Ref<Batsman> partner = batting->nonStriker;
    EXPECT_EQ(partner->GetProfile().name, mine.at(1).name);
    EXPECT_FALSE(partner->isLeftHand);
    EXPECT_EQ(Wears(partner->goBatsman, "Costume"), "costumes/odi/BAN/gencostume_rh");
    const Ref<FielderController> field = match->fielderController;
    EXPECT_EQ(Wears(field->keeper->node, "Costume"), "costumes/odi/PAK/gencostume_rh");
    EXPECT_EQ(Wears(field->keeper->node, "Pads"), "costumes/odi/PAK/batkeeper_props");

    // Both sides under their own flags, and the guest under his name.
    EXPECT_EQ(FlagAt("PlayerPanel/Flag"), "sprites/teamtypes/odi/BAN");
    EXPECT_EQ(FlagAt("OpponentPanel/Flag"), "sprites/teamtypes/odi/PAK");
    EXPECT_EQ(FindNode("PlayerPanel/Name", Inactive::Include)->Get<ui::Label>()->Text(), "GUEST");
    EXPECT_EQ(match->Get_StadiumAddress(), LegacyMatchRoad::kGround.address_Stadium)
        << "the ground that the test series names";

    Drive("tap \"Ready\"\nwait 3");
    EXPECT_EQ(match->bowlingController->bowler->GetProfile().teamId, "PAK");
}

TEST_F(SquadRoadTest, TheOpenerOfTheSquadWalksOutInTheIntro) {
    SetUpMatch("wait text \"Now batting\" 60");
    ASSERT_EQ(mine.front().name, "ZED LEFTHAND");
    // One of the two walks is shown, at random.
    Ref<Node> walk;
    for (const char* way : {"FromBehind", "FromTheFront"}) {
        const Ref<Node> shown = FindNode(fmt::format("BatsmanIntros/{}", way), Inactive::Include);
        if (shown->ActiveInHierarchy()) walk = shown;
    }
    ASSERT_TRUE(walk) << "no walk-in is shown";
    const Ref<Node> card = walk->FindDescendant("Caption")->FindDescendant("Card");
    const auto text = [&](std::string_view name) {
        return card->FindDescendant(name)->Get<ui::Label>()->Text();
    };
    // Not the live team's first card, who does not play this match.
    EXPECT_EQ(text("Name"), "ZED LEFTHAND");
    EXPECT_EQ(text("Detail"), "LEFT-HAND BAT");
    const Ref<Node> figure = walk->FindDescendant("Man");
    ASSERT_TRUE(figure->ActiveSelf());
    EXPECT_EQ(Wears(figure, "Costume"), "costumes/odi/BAN/gencostume_rh");
    EXPECT_EQ(Wears(figure, "Pads"), "costumes/odi/BAN/batkeeper_props");
}

TEST_F(SquadRoadTest, EverySideOfTheDatabaseShowsItsOwnFlagInTheMatch) {
    SetUpMatch();
    const Ref<MultiplayerGameManager> online = FindByType<MultiplayerGameManager>();
    XMLGamePlayers& database = *match->xmlGamePlayers;
    int sides = 0;
    for (const auto& [type, teams] : database.GetTeamsList()) {
        for (const auto& [id, team] : teams) {
            const std::string flag = fmt::format("sprites/teamtypes/{}/{}", text::Lower(type), id);
            ASSERT_TRUE(Asset<Sprite>::Find(flag)) << "a badge of " << team.name;
            online->SetPlayerTeamData(type, id);
            online->SetOpponentTeamData(type, id);
            EXPECT_EQ(FlagAt("PlayerPanel/Flag"), flag) << team.name;
            EXPECT_EQ(FlagAt("OpponentPanel/Flag"), flag) << team.name;
            ++sides;
        }
    }
    EXPECT_GT(sides, 100);
}

}  // namespace
}  // namespace game

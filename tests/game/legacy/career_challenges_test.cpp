#include <gmock/gmock.h>

#include "classic_test.h"
#include "engine/assets/asset.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/runtime/elements.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/legacy/career/select_career_ui.h"
#include "game/legacy/career/select_career_ui_handler.h"
#include "game/legacy/challenges/begin_challenge_screen.h"
#include "game/legacy/challenges/challenge_match_end.h"
#include "game/legacy/challenges/challenge_start.h"
#include "game/legacy/challenges/end_challenge_screen.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/match/score/score_texts.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"
#include "support/screen_boxes.h"

namespace game {
namespace {

using platform::Prefs;

TEST(CareerFacesTest, EachStageHasTheFaceOfItsAge) {
    const struct {
        int stage;
        const char* letter;
    } cases[] = {{1, "A"},  {5, "A"},  {6, "B"},  {10, "B"},
                 {11, "C"}, {13, "C"}, {14, "D"}, {30, "D"}};
    for (const auto& [stage, letter] : cases) {
        EXPECT_EQ(SelectCareerUIHandler::StageLetter(stage), letter) << "stage " << stage;
    }
}

TEST(CareerFacesTest, ACareerIsDressedInItsTeamsKit) {
    const struct {
        const char* record;
        std::optional<std::string> kit;
    } cases[] = {
        {"1;Kavi Yarton;21;14;BATSMAN;2019:ODI-IND:OPENER", "costumes/odi/IND/gencostume_rh"},
        {"2;A;30;1;BOWLER;2012:TEST-ENG:X", "costumes/test/ENG/gencostume_rh"},
        {"3;A;30;1;BOWLER;2012:HPL-HPL3:X", "costumes/hpl/HPL3/gencostume_rh"},
        // Street, school, club and state sides wear kits of the one-day folder.
        {"4;A;30;1;BOWLER;2012:STATE-STATE2:X", "costumes/odi/STATE2/gencostume_rh"},
        {"5;A;30;1;BOWLER;2012:CLUB-CLUB4:X", "costumes/odi/CLUB4/gencostume_rh"},
        {"6;A;30;1;BOWLER;x:y:STREET-STREET1:X", "costumes/odi/STREET1/gencostume_rh"},
        {"7;A;30;1;BOWLER", std::nullopt},
        {"8;A;30;1;BOWLER;2012", std::nullopt},
        {"9;A;30;1;BOWLER;2012:ODIIND:X", std::nullopt},
        {"10;A;30;1;BOWLER;2012:T20-IND:X", std::nullopt},
    };
    for (const auto& [record, kit] : cases) {
        SCOPED_TRACE(record);
        EXPECT_EQ(SelectCareerUIHandler::CostumePath(record), kit);
        if (kit) EXPECT_TRUE(engine::Asset<engine::Texture>::Find(*kit)) << "the kit is built";
    }
}

class CareerCardsTest : public GameTest {};

TEST_F(CareerCardsTest, ALockedCareerShowsItsPriceOrUnlockOverTheCard) {
    SignIn();
    Drive("scene SceneMyCareer\nwait text \"Hamza Roshurst\"");
    const std::vector<Ref<SelectCareerUI>> cards = FindAllByType<SelectCareerUI>();
    ASSERT_EQ(cards.size(), 3u);
    const SelectCareerUI& locked = *cards[2];
    EXPECT_TRUE(locked.lockObject->ActiveInHierarchy());
    EXPECT_EQ(locked.CareerID(), 3);
    EXPECT_EQ(locked.unlockCost->Text(), "25000");
    EXPECT_THAT(locked.lockDescription->Text(), testing::StartsWith("Win the state final"));
    EXPECT_EQ(locked.lockObject->Get<ui::Image>()->GetColor(), (Color{1, 1, 1, 0.7f}));

    SelectCareerUI& open = *cards[0];
    EXPECT_FALSE(open.lockObject->ActiveInHierarchy());
    const Color solid = open.lockObject->Get<ui::Image>()->GetColor();
    open.SetLockDetails(7, 0, "Play one season first.", false);
    EXPECT_TRUE(open.lockObject->ActiveInHierarchy());
    EXPECT_EQ(open.CareerID(), 7);
    EXPECT_EQ(open.unlockCost->Text(), "Unlock");
    EXPECT_EQ(open.lockDescription->Text(), "Play one season first.");
    EXPECT_EQ(open.lockObject->Get<ui::Image>()->GetColor(), solid) << "kept without opacity";
}

/// The challenge screens in their staged scene, signed in and with the starting coins.
class ChallengeScreensTest : public ClassicTest {
protected:
    ChallengeScreensTest() { options.game.firstScene = std::string(app::Application::kFirstScene); }

    /// The stage, past the challenge that it opens on.
    Ref<EndChallengeScreen> Open() {
        SignIn();
        MyXMLPrefs::SavePrefsCoins(kCoins);
        Drive("scene Staged/ChallengeScreens\nwait 0.5\ntap BeginScreen/Frame/Buttons/Ok");
        return FindByType<EndChallengeScreen>(Inactive::Include);
    }
    static int Xps() { return Prefs::GetInt("S_PREFS_TOTAL_XPS"); }
};

// The stage opens on the challenge, as a player meets it, and shows it again from its button.
TEST_F(ChallengeScreensTest, TheBeginningNamesTheChallengeAndBothTeams) {
    SignIn();
    Drive("scene Staged/ChallengeScreens\nwait 0.5");
    EXPECT_TRUE(Visible("BeginScreen"));
    EXPECT_FALSE(Visible("Stage"));
    Drive("tap BeginScreen/Frame/Buttons/Ok\ntap Stage/Begin");
    EXPECT_TRUE(Visible("BeginScreen"));
    EXPECT_EQ(TextAt("BeginScreen/Frame/Body/Number"), "CHALLENGE NO.4");
    EXPECT_EQ(TextAt("Sides/Mine/Name"), "IND");
    EXPECT_EQ(TextAt("Sides/Theirs/Name"), "AUS");
    EXPECT_EQ(TextAt("BeginScreen/Frame/Body/Message"),
              "INDIA need 38 runs from 3 overs against AUSTRALIA.");
    EXPECT_FALSE(Visible("Stage"));
    Drive("tap BeginScreen/Frame/Buttons/Ok");
    EXPECT_FALSE(Visible("BeginScreen"));
    EXPECT_TRUE(Visible("Stage")) << "the callback ran";
}

// The challenge's panel and the careers have a BACK and no ✕: the back key does what BACK does
// (it did nothing), and a panel over BACK keeps it from the key, as from a tap.
using ClassicBackKeyTest = ClassicTest;

TEST_F(ClassicBackKeyTest, OnTheChallengeAndTheCareersItDoesWhatBackDoes) {
    OpenSignedIn();
    for (const char* screen : {"SceneChallenges", "SceneMyCareer"}) {
        SCOPED_TRACE(screen);
        Drive(fmt::format("scene {}\nwait scene {}\nwait 1", screen, screen));
        Build(R"(<Node name="Over"><Canvas sortOrder="200"/><Image style="dim"/></Node>)");
        Drive("key press Escape\nwait 1");
        EXPECT_EQ(scenes::Current(), screen);
        engine::DestroyNow(FindNode("Over"));
        Drive("key press Escape\nwait scene SceneHome 30");
    }
}

TEST_F(ChallengeScreensTest, WonOrLostTheRunsArePaidOnGoingOnButNeverOnARestart) {
    const Ref<EndChallengeScreen> end = Open();
    const int xpsBefore = Xps();
    Drive("tap Stage/Lost");
    EXPECT_TRUE(Visible("Frame/Body/Failed"));
    EXPECT_FALSE(Visible("Frame/Body/Completed"));
    EXPECT_EQ(TextAt("EndScreen/Frame/Body/Runs"), "29 RUNS, 38 NEEDED") << "as a match's end says";
    // The top bar names the level that the challenge pays, as it stands before it is paid.
    EXPECT_TRUE(Visible("ChallengeEnd/TopBar/Nickname"));
    EXPECT_EQ(TextAt("ChallengeEnd/TopBar/Level/Text"), PreferenceUtility::ClassicLevelName());
    EXPECT_EQ(TextAt("ChallengeEnd/TopBar/Xp/Text"), PreferenceUtility::ClassicLevelProgress());
    EXPECT_EQ(TextAt("Earned/Coins/Text"), "290");
    EXPECT_EQ(TextAt("Earned/Xp/Text"), "+ 58");
    EXPECT_EQ(Coins(), kCoins) << "nothing is paid before the player goes on";
    Drive("tap EndScreen/Frame/Buttons/Ok");
    EXPECT_EQ(Coins(), kCoins + 290);
    EXPECT_EQ(Xps(), xpsBefore + 58);
    EXPECT_FALSE(Visible("EndScreen"));
    EXPECT_TRUE(Visible("Stage"));

    Drive("tap Stage/Won");
    EXPECT_EQ(TextAt("ChallengeEnd/TopBar/Xp/Text"), PreferenceUtility::ClassicLevelProgress())
        << "with what the last one paid";
    EXPECT_TRUE(Visible("Frame/Body/Completed"));
    EXPECT_FALSE(Visible("Frame/Body/Failed"));
    EXPECT_EQ(end->CoinsEarned(), 410);
    EXPECT_EQ(end->XpsEarned(), 82);
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 0);
    Drive("tap EndScreen/Frame/Buttons/Restart");
    EXPECT_TRUE(Visible("PanelEnergy"));
    EXPECT_EQ(Prefs::GetInt(EndChallengeScreen::kEnergyKey), 0);
    EXPECT_EQ(Coins(), kCoins + 290) << "a restart pays nothing";
    EXPECT_EQ(Xps(), xpsBefore + 58);
}

TEST_F(ChallengeScreensTest, StagedWithoutASessionTheyStillWork) {
    // As `--scene` starts it: no sign-in, so no profile for the top bar.
    options.game.firstScene = "Staged/ChallengeScreens";
    Drive("wait 0.5\ntap BeginScreen/Frame/Buttons/Ok\ntap Stage/Won");
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 0);
    Drive("tap EndScreen/Frame/Buttons/Restart");
    EXPECT_TRUE(Visible("ChallengeEnd/TopBar"));
    EXPECT_TRUE(Visible("PanelEnergy"));

    // With energy the challenge is played from its squads, and its match, which is played on the
    // player's account, asks him to sign in first.
    Drive("tap PanelEnergy/Frame/Buttons/Ok\ntap EndScreen/Frame/Buttons/Ok\ntap Stage/Lost");
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 1);
    Drive(
        "tap EndScreen/Frame/Buttons/Restart\nwait scene SceneLoadingSquad\n"
        "wait text \"PLAYING XI\"\ntap \"PLAY\"\nwait scene AuthenticationScene 60");
    EXPECT_EQ(Prefs::GetInt(EndChallengeScreen::kEnergyKey), 0);
}

// The stage has no match under way to play again: a restart plays its challenge, from the squads
// on, as the challenge's own OK does.
TEST_F(ChallengeScreensTest, TheLastUnitOfEnergyPlaysTheChallengeAgainFromItsSquads) {
    Open();
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 1);
    Drive(
        "tap Stage/Won\ntap EndScreen/Frame/Buttons/Restart\nwait scene SceneLoadingSquad\n"
        "wait text \"PLAYING XI\"");
    EXPECT_EQ(Prefs::GetInt(EndChallengeScreen::kEnergyKey), 0);
    EXPECT_FALSE(Prefs::GetString(EndChallengeScreen::kEnergyTimeKey).empty());
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM), "IND");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM), "AUS");
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 3);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_CUR_CHALLENGE_ID), 4);
    EXPECT_EQ(Prefs::GetInt(ChallengeStart::kTargetKey), 38);
    Drive("tap \"PLAY\"\nwait scene SceneLoadingVersus 60\nwait text \"AUSTRALIA\"");
}

TEST_F(ChallengeScreensTest, OutOfEnergyTheRestartIsRefusedAndThePlayersEnergyComesBack) {
    Open();
    Prefs::SetInt(EndChallengeScreen::kEnergyKey, 3);
    Drive("tap Stage/NoEnergy");
    EXPECT_TRUE(Visible("Frame/Body/Failed"));
    Drive("tap EndScreen/Frame/Buttons/Restart");
    EXPECT_TRUE(Visible("PanelEnergy")) << "no energy to restart with";
    EXPECT_EQ(scenes::Current(), "Staged/ChallengeScreens");
    Drive("tap PanelEnergy/Frame/Buttons/Ok\ntap EndScreen/Frame/Buttons/Ok");
    EXPECT_TRUE(Visible("Stage"));
    EXPECT_EQ(Prefs::GetInt(EndChallengeScreen::kEnergyKey), 3);

    // Leaving for the home from the empty end gives it back too.
    Stub("SceneLoadingHome");
    Drive("tap Stage/NoEnergy\ntap EndScreen/Frame/Buttons/Home\nwait scene SceneLoadingHome");
    EXPECT_EQ(Prefs::GetInt(EndChallengeScreen::kEnergyKey), 3);
}

TEST_F(ChallengeScreensTest, HomePaysTheRunsToo) {
    Open();
    Stub("SceneLoadingHome");
    Drive("tap Stage/Won\ntap EndScreen/Frame/Buttons/Home\nwait scene SceneLoadingHome");
    EXPECT_EQ(Coins(), kCoins + 410);
}

TEST_F(ChallengeScreensTest, TheNextChallengeLeadsToItsSquadsWithItsSettings) {
    SignIn();
    Stub("SceneLoadingSquad");
    Drive("scene SceneChallenges\nwait text \"CHALLENGE NO.1\"");
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_FORMAT), GameData::kFormatChallenges);
    EXPECT_EQ(TextAt("BeginScreen/Frame/Body/Message"),
              "INDIA need 24 runs from 2 overs against PAKISTAN.");
    Drive("tap BeginScreen/Frame/Buttons/Ok\nwait scene SceneLoadingSquad");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "ODI");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM), "IND");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM), "PAK");
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 2);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY), 1);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_CUR_CHALLENGE_ID), 1);
    EXPECT_EQ(Prefs::GetInt(ChallengeStart::kTargetKey), 24) << "for the challenge's end";
}

TEST_F(ChallengeScreensTest, OnlyAChallengesMatchEndsOnTheChallengesScreenMetByItsTarget) {
    const Ref<EndChallengeScreen> end = Open();
    const Ref<ChallengeMatchEnd> match = FindByType<ChallengeMatchEnd>();
    Prefs::SetInt(ChallengeStart::kTargetKey, 24);
    Prefs::SetInt(GameData::PREFS_CUR_CHALLENGE_ID, 3);
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, 2);
    // The search for the computer's side stores a format of its own.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);

    EXPECT_FALSE(match->Take(30)) << "a match off the single-player game's road";
    Prefs::SetInt(LegacyMatchRoad::kRoadKey, 1);
    Prefs::SetInt(LegacyMatchRoad::kRoadFormatKey, GameData::kFormatScoreMode);
    EXPECT_FALSE(match->Take(30)) << "a quick match";
    EXPECT_FALSE(Visible("EndScreen"));

    Prefs::SetInt(LegacyMatchRoad::kRoadFormatKey, GameData::kFormatChallenges);
    const struct {
        int runs;
        bool met;
    } cases[] = {{-20, false}, {0, false}, {23, false}, {24, true}, {61, true}};
    for (const auto& [runs, met] : cases) {
        SCOPED_TRACE(runs);
        ASSERT_TRUE(match->Take(runs));
        EXPECT_TRUE(Visible("EndScreen"));
        EXPECT_TRUE(Visible("ChallengeEnd/TopBar"));
        EXPECT_EQ(TextAt("EndScreen/Frame/Body/Message"), met ? "SUCCESS" : "FAILED");
        EXPECT_EQ(TextAt("EndScreen/Frame/Body/Runs"), fmt::format("{} RUNS, 24 NEEDED", runs));
        EXPECT_FALSE(Visible("EndScreen/Frame/Body/Costs")) << "no match, no wickets";
        EXPECT_EQ(Visible("Frame/Body/Completed"), met);
        // Wickets take runs off a live score; a reward never takes coins.
        EXPECT_EQ(end->CoinsEarned(), std::max(0, runs) * 10);
        EXPECT_EQ(end->XpsEarned(), std::max(0, runs) * 2);
    }

    // CONTINUE pays once and leads back to the challenges, off the road.
    Stub("SceneLoadingTeams");
    const int xpsBefore = Xps();
    Drive("tap \"CONTINUE\"\nwait scene SceneLoadingTeams");
    EXPECT_EQ(Coins(), kCoins + 610);
    EXPECT_EQ(Xps(), xpsBefore + 122);
    EXPECT_FALSE(LegacyMatchRoad::IsOn());
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_FORMAT), GameData::kFormatChallenges);
}

// A failed challenge whose wickets took runs off: every line of its end, with a long account of
// them, stands clear of every other at each shape. The line of what the wickets took ran into the
// note under it.
TEST_F(ChallengeScreensTest, TheEndsLinesStandApartAtEveryShape) {
    Open();
    Drive("tap Stage/Lost");
    const Ref<Node> costs = At("EndScreen/Frame/Body/Costs");
    costs->Get<ui::Label>()->SetText(
        score_texts::WicketsCost({.runs = 108, .wicketsCost = -90}, 18));
    costs->SetActive(true);
    const Ref<Node> frame = At("EndScreen/Frame");
    AtEachShape([&](const std::string& shape) {
        std::vector<std::pair<std::string, ui::Box>> lines;
        for (const ui::Element& element : ui::CollectElements()) {
            const Ref<Node> node = element.widget->node;
            const auto* label = dynamic_cast<const ui::Label*>(element.graphic);
            if (!label || !node->IsInside(*frame) || text::Trim(label->PlainText()).empty())
                continue;
            lines.emplace_back(node->Path(), screen_boxes::InkOf(node));
        }
        ASSERT_GE(lines.size(), 5u) << shape;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(ui::Rect::Of(frame)->ScreenBox().Contains(lines[i].second))
                << lines[i].first << " leaves the panel" << shape;
            for (size_t j = i + 1; j < lines.size(); ++j)
                EXPECT_FALSE(lines[i].second.Overlaps(lines[j].second))
                    << lines[i].first << " runs into " << lines[j].first << shape;
        }
    });
}

// A challenge goes from its screen straight to the squad, and the squad's way back went to a
// stadium screen that the way in never showed, whose own BACK only then came to the challenge.
TEST_F(ChallengeScreensTest, TheSquadOfAChallengeGoesBackToTheChallengeAsThePlayerLeftIt) {
    SignIn();
    std::vector<std::string> loaded;
    const auto listening = scenes::Loaded().Add(
        [&loaded](const std::string& name, scenes::Mode) { loaded.push_back(name); });
    for (const char* back : {"tap Header/Back", "key press Escape"}) {
        SCOPED_TRACE(back);
        Drive(
            "scene SceneChallenges\nwait text \"CHALLENGE NO.1\"\n"
            "tap BeginScreen/Frame/Buttons/Ok\nwait scene SceneLoadingSquad\n"
            "wait text \"PLAYING XI\"");
        loaded.clear();
        Drive(fmt::format("{}\nwait scene SceneChallenges\nwait text \"CHALLENGE NO.1\"", back));
        EXPECT_THAT(loaded, testing::ElementsAre("SceneChallenges"));
        EXPECT_TRUE(Visible("BeginScreen"));
        EXPECT_EQ(TextAt("BeginScreen/Frame/Body/Message"),
                  "INDIA need 24 runs from 2 overs against PAKISTAN.");
    }
    scenes::Loaded().Remove(listening);
}

TEST_F(ChallengeScreensTest, AChallengesMatchEndsOnItsOwnScreenAndPaysItsRunsOnce) {
    SignIn();
    MyXMLPrefs::SavePrefsCoins(kCoins);
    const int xpsBefore = Xps();
    std::vector<std::string> loaded;
    const auto listening = scenes::Loaded().Add(
        [&loaded](const std::string& name, scenes::Mode) { loaded.push_back(name); });
    Drive(
        "scene SceneChallenges\nwait text \"CHALLENGE NO.1\"\n"
        "tap BeginScreen/Frame/Buttons/Ok\nwait scene SceneLoadingSquad\n"
        "wait text \"PLAYING XI\"\ntap \"PLAY\"\nwait scene SceneLoadingVersus 60\n"
        "wait text \"PAKISTAN\"");
    EXPECT_EQ(TextAt("Sides/Mine/Name"), "INDIA");
    Drive("wait scene GameScene 60\nwait control \"Ready\" 60");
    // Nobody is searched for: the computer's side is the challenge's own, by its name.
    EXPECT_THAT(loaded, testing::Not(testing::Contains(scene_names::kMatchmaking)));
    EXPECT_EQ(Prefs::GetString(match_prefs::kOppoName), "PAKISTAN");
    EXPECT_EQ(DataBankManager::Instance()->GetRandomBotName(), "PAKISTAN");
    // Any input at any time, so that he is out now and then: the end screen is to tell it.
    Drive("tap \"Ready\"\nbat all random\nwait node ChallengeEnd/EndScreen 90");
    scenes::Loaded().Remove(listening);
    const Ref<MatchManager> match = FindByType<MatchManager>();
    const int runs = match->scoreController->RunsTaken();
    EXPECT_EQ(TextAt("EndScreen/Frame/Body/Message"), runs >= 24 ? "SUCCESS" : "FAILED");
    // Its wickets took runs off the score, which is called a score, with the runs made beside it.
    const MatchStatistics made = match->UserMatchStatistics().value();
    const int wickets = match->scoreController->VEKWicket();
    ASSERT_LT(made.wicketsCost, 0) << "the batsman was out " << wickets << " times";
    EXPECT_EQ(TextAt("EndScreen/Frame/Body/Runs"), fmt::format("SCORE {}, 24 NEEDED", runs));
    EXPECT_TRUE(Visible("EndScreen/Frame/Body/Costs"));
    EXPECT_EQ(TextAt("EndScreen/Frame/Body/Costs"), score_texts::WicketsCost(made, wickets));
    EXPECT_EQ(made.runs + made.wicketsCost, runs);
    EXPECT_EQ(TextAt("Earned/Coins/Text"), std::to_string(std::max(0, runs) * 10));
    EXPECT_FALSE(Visible("PracticeResult")) << "in place of the live result";
    EXPECT_FALSE(Visible("ResultBanner/Banner"));
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesPlayed(), 1) << "the match is in the statistics";
    // Counted by the challenge's own result, not by the computer's side's score: a failed one
    // is no win, and names no man of the match.
    const bool met = runs >= 24;
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesWon(), met ? 1 : 0);
    EXPECT_EQ(PreferenceUtility::GetTotalMatchesLost(), met ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt("S_MOM_AWARDS"), met ? 1 : 0);
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(TextAt("ChallengeEnd/TopBar/Nickname"), "GUEST") << "as the home names him";

    Drive("tap \"CONTINUE\"\nwait scene SceneChallenges 60\nwait text \"CHALLENGE NO.1\"");
    EXPECT_EQ(Coins(), kCoins + std::max(0, runs) * 10);
    EXPECT_EQ(Xps(), xpsBefore + std::max(0, runs));
    EXPECT_FALSE(LegacyMatchRoad::IsOn());
}

// The statistics count a challenge by its target, whatever the computer's side made: a failed one
// in which the player's side outscored the computer's was counted a win with a man of the match,
// and one met while the computer's side made more a loss.
TEST_F(ChallengeScreensTest, TheStatisticsCountAChallengeByItsTargetWhateverTheOtherSideMade) {
    SignIn();
    Drive(
        "scene SceneChallenges\nwait text \"CHALLENGE NO.1\"\n"
        "tap BeginScreen/Frame/Buttons/Ok\nwait scene SceneLoadingSquad\n"
        "wait text \"PLAYING XI\"\ntap \"PLAY\"\n"
        "wait scene GameScene 60\nwait control \"Ready\" 60");
    ASSERT_TRUE(LegacyMatchRoad::IsOn());
    const int runs = FindByType<MatchManager>()->scoreController->RunsTaken();
    const struct {
        int target;
        MatchOutcome againstTheOtherSide;
        bool met;
    } cases[] = {{runs + 1, MatchOutcome::Win, false}, {runs, MatchOutcome::Lost, true}};
    for (const auto& [target, againstTheOtherSide, met] : cases) {
        SCOPED_TRACE(met ? "met" : "failed");
        const int won = PreferenceUtility::GetTotalMatchesWon(),
                  lost = PreferenceUtility::GetTotalMatchesLost(),
                  men = Prefs::GetInt("S_MOM_AWARDS");
        Prefs::SetInt(ChallengeStart::kTargetKey, target);
        LegacyMatchRoad::MatchEnded(againstTheOtherSide);
        EXPECT_EQ(PreferenceUtility::GetTotalMatchesWon(), won + (met ? 1 : 0));
        EXPECT_EQ(PreferenceUtility::GetTotalMatchesLost(), lost + (met ? 0 : 1));
        EXPECT_EQ(Prefs::GetInt("S_MOM_AWARDS"), men + (met ? 1 : 0));
    }
}

}  // namespace
}  // namespace game

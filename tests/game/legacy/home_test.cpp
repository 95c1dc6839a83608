#include <functional>

#include "classic_test.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/text.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/foundation/storage/start_up_prefs.h"
#include "game/legacy/home/classic_graphics.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/home/update_check.h"
#include "game/legacy/home/user_manager_home.h"
#include "game/legacy/spin_wheel/gift_handler.h"
#include "game/legacy/spin_wheel/spin_wheel_manager.h"
#include "game/legacy/tournaments/tournament_scroll_controller.h"
#include "game/multiplayer/matchmaking/match_making_manager_v2.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/presentation/audio/sfx_manager.h"
#include "game/session/records/match_replies.h"
#include "game/session/records/score_upload.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Prefs;

TEST(UpdateCheckTest, VersionsCompareByTheirPartsInOrder) {
    struct Case {
        const char *code, *current;
        bool newer;
    };
    const Case cases[] = {
        {"1.2.10", "1.2.9", true}, {"1.3", "1.2.9", true},   {"2.0", "1.9.9", true},
        {"1.2.9", "1.2.9", false}, {"1.2", "1.2.0", false},  {"1.2.0.1", "1.2", true},
        {"1.10", "1.9", true},     {"0.9", "1.0", false},    {" 1.3 ", "1.2", true},
        {"1.x", "1.0", false},     {"1..2", "1.0", false},   {"-1", "1.0", false},
        {"", "1.0", false},        {"1.2.3", "1.2.4", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateCheck::ShouldNotify(c.code, c.current, false), c.newer)
            << c.code << " against " << c.current;
    }
    EXPECT_FALSE(UpdateCheck::ShouldNotify("9.0", "1.0", true));
}

TEST(ClassicGraphicsTest, TheLevelsChooseTheRendererAndTheLowerOnesDropTheHaze) {
    EXPECT_EQ(ClassicGraphics::GetQualityIndex("fastest"), 0);
    EXPECT_EQ(ClassicGraphics::GetQualityIndex("SIMPLE"), 2);
    EXPECT_EQ(ClassicGraphics::GetQualityIndex("Ultra"), -1);
    for (const auto& [processors, level] : {std::pair{4, 1}, {5, 2}, {7, 2}, {8, 3}}) {
        EXPECT_EQ(ClassicGraphics::LevelForProcessors(processors), level) << processors;
    }
    Environment::fogEnabled = true;
    ClassicGraphics::Apply(ClassicGraphics::kHigh);
    EXPECT_EQ(Quality::level, QualityLevel::Simple);
    EXPECT_TRUE(Environment::fogEnabled);
    ClassicGraphics::Apply(ClassicGraphics::kMedium);
    EXPECT_EQ(Quality::level, QualityLevel::Fast);
    EXPECT_FALSE(Environment::fogEnabled);
    ClassicGraphics::Apply(ClassicGraphics::kLow);
    EXPECT_EQ(Quality::level, QualityLevel::Fastest);
    EXPECT_EQ(Prefs::GetInt(ClassicGraphics::kLevelKey), 1);
    ClassicGraphics::Apply(7);
    EXPECT_EQ(Prefs::GetInt(ClassicGraphics::kLevelKey), 1);
}

TEST(FirstRunTest, BothWritersUnlockTheFreeStadium) {
    for (const auto reset : {&FYRGamePrefs::ResetAllPrefs, &UserManagerHome::ResetAllPrefs}) {
        Prefs::DeleteAll();
        reset();
        const std::vector<std::string> slots =
            prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey);
        ASSERT_EQ(slots.size(), GameData::intl_stadiumsdata.size());
        EXPECT_EQ(slots.front(), GameData::FREE_STADIUM_ID);
        EXPECT_TRUE(
            std::all_of(slots.begin() + 1, slots.end(), [](auto& slot) { return slot.empty(); }));
        EXPECT_EQ(Prefs::GetInt("PREFS_FRESH_INSTALL"), 1);
    }
}

using ClassicHomeTest = ClassicTest;

TEST_F(ClassicHomeTest, TheFirstVisitGreetsOnceAndTheFiguresAreTheStoredOnes) {
    Game();
    Step(2);
    EXPECT_TRUE(Visible("PanelPopup"));
    EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"), HomeUIManager::WelcomeMessage());
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_CLEAR_STATES), 1);
    Open();
    Drive("tap TopBar/Tools/StatsButton\nwait text \"MY STATS\"");
    EXPECT_EQ(TextAt("Figures/AvgStrikeRate/Text"), "0.00");  // No balls: left as it was.
    Drive("tap PanelUserProfile/Header/Back");
    Prefs::SetInt("S_TOTAL_RUNS", 45);
    Prefs::SetInt("S_TOTAL_BALLS", 30);
    Prefs::SetInt("S_SIXERS", 4);
    Drive("tap TopBar/Tools/StatsButton");
    EXPECT_EQ(TextAt("Figures/AvgStrikeRate/Text"), "150.00");
    EXPECT_EQ(TextAt("Figures/Sixers/Text"), "4");
    EXPECT_EQ(TextAt("Figures/TotalRuns/Text"), "45");

    Drive("restart\nwait scene SceneHome\nwait 0.5");
    EXPECT_FALSE(Visible("PanelPopup"));
}

// As the live game does: a desktop that draws on its processors starts at the lowest level, where
// a match keeps its frame rate; a graphics chip leaves the choice to the processor count.
TEST_F(ClassicHomeTest, AFreshPlayerOnASoftwareRendererStartsAtTheLowestLevel) {
    Game();
    platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    const std::pair<const char*, int> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", ClassicGraphics::kLow},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
         ClassicGraphics::LevelForProcessors(device.processorCount)}};
    for (const auto& [renderer, level] : cases) {
        device.graphicsDevice = renderer;
        Prefs::DeleteKey(ClassicGraphics::kFirstSetUpKey);
        Prefs::DeleteKey(GameData::PREFS_CLEAR_STATES);
        Drive("scene SceneHome\nwait 0.5");
        EXPECT_EQ(Prefs::GetInt(ClassicGraphics::kLevelKey), level) << renderer;
        EXPECT_EQ(Quality::level, level == ClassicGraphics::kLow      ? QualityLevel::Fastest
                                  : level == ClassicGraphics::kMedium ? QualityLevel::Fast
                                                                      : QualityLevel::Simple)
            << renderer;
    }
}

// Each screen of the classic game clicks however the player came to it, also when the run began
// there and not at the home: its scene brings the menu sounds, of which the first is kept.
TEST_F(ClassicHomeTest, EveryClassicScreenClicksAndOneSetOfSoundsIsKept) {
    options.game.firstScene = "SceneStadiumSelection";
    Game();
    Step(3);
    ASSERT_TRUE(SFXManager::instance);
    Drive("tap Pitch/Next");
    const Ref<AudioSource> source = SFXManager::instance->node->Get<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip().Path(), "Audio/Menu/Click");
    for (const char* scene : {"SceneTitleSplash", "SceneHome", "SceneTeamSel_QuickMatch",
                              "SceneTeamSel_TestSeries", "SceneLoadingSquad", "SceneChallenges",
                              "SceneMyCareer", "NetPracticeScene", "SceneHome"}) {
        Drive(std::string("scene ") + scene + "\nwait 0.5");
        EXPECT_EQ(FindAllByTag("sfx").size(), 1u) << scene;
        EXPECT_EQ(FindByTag("sfx"), SFXManager::instance->node) << scene;
    }
}

// The back key closes whatever lies on top, and only then asks whether to quit: never a quit
// question hidden behind a popup, to be found after its CLOSE.
TEST_F(ClassicHomeTest, TheBackKeyClosesTheTopmostThingAndOtherwiseAsksToQuit) {
    Open();
    struct Case {
        const char *open, *shown;
    };
    const Case cases[] = {
        {"tap TopBar/Tools/HelpButton", "PanelHelp"},
        {"tap TopBar/Tools/SettingsButton", "PanelSettingsPopup"},
        {"tap Extras/Spin", "SpinPanel"},
        {"tap Extras/Gift\ntap GiftPanel/Frame/Closed/Open", "GiftPanel"},
        {"tap Extras/Rate", "RatePopup"},
        {"tap Tiles/Tournaments", "PanelTournament"},
    };
    for (const Case& c : cases) {
        Drive(c.open);
        ASSERT_TRUE(Visible(c.shown)) << c.shown;
        Drive("key press Escape");
        EXPECT_FALSE(Visible(c.shown)) << c.shown;
        EXPECT_TRUE(Visible("PanelHome")) << c.shown;
        EXPECT_FALSE(Visible("PanelExitPopup")) << c.shown;
    }
    // A popup that can't be closed yet takes the key: the gift before its close button shows, and
    // the wheel while it turns.
    HomeUIManager::StartVisit();
    The<HomeUIManager>()->OpenGift();
    Drive("key press Escape");
    EXPECT_TRUE(Visible("GiftPanel"));
    Drive("wait control GiftPanel/Frame/Close 5\nkey press Escape");
    EXPECT_FALSE(Visible("GiftPanel"));
    Drive("tap Extras/Spin\ntap SpinPanel/Frame/Side/FreeSpin\nkey press Escape");
    EXPECT_TRUE(Visible("SpinPanel"));
    EXPECT_FALSE(Visible("PanelExitPopup"));

    const Ref<SpinWheelManager> wheel = The<SpinWheelManager>();
    ASSERT_TRUE(RunUntil([&] { return !wheel->IsWheelSpinning(); }, 20));
    ASSERT_TRUE(RunUntil([] { return !Visible("SpinPanel/Reward"); }, 5));
    Drive("key press Escape");
    EXPECT_FALSE(Visible("SpinPanel"));
    Drive("key press Escape");
    EXPECT_TRUE(Visible("PanelExitPopup"));
    Drive("key press Escape");
    EXPECT_FALSE(Visible("PanelExitPopup"));
    // The language popup closes as its ✕ does, the language kept, and asks nothing behind it: the
    // key did nothing there.
    Drive(
        "tap Extras/Language\ntap PanelCommentary/Frame/Buttons/Hindi\ntap Extras/Language\n"
        "key press Escape");
    EXPECT_FALSE(Visible("PanelCommentary"));
    EXPECT_FALSE(Visible("PanelExitPopup"));
    EXPECT_EQ(Prefs::GetInt("PREFS_COMMENTARY_LANG"), 2);
    Drive("tap Extras/Language\ntap PanelCommentary/Frame/Buttons/English");
    EXPECT_FALSE(Visible("PanelCommentary"));
    // The language popup marks the one chosen. Any language but the two stores nothing, and
    // still closes.
    Drive("tap Extras/Language");
    EXPECT_TRUE(Visible("Buttons/English/Chosen"));
    EXPECT_FALSE(Visible("Buttons/Hindi/Chosen"));
    Drive("tap Buttons/Hindi\ntap Extras/Language");
    EXPECT_FALSE(Visible("Buttons/English/Chosen"));
    EXPECT_TRUE(Visible("Buttons/Hindi/Chosen"));
    The<HomeUIManager>()->OnCommentaryLangSelected(3);
    EXPECT_FALSE(Visible("PanelCommentary"));
    EXPECT_EQ(Prefs::GetInt("PREFS_COMMENTARY_LANG"), 2);
}

TEST_F(ClassicHomeTest, AnUpdateNoticeThatIsForcedStaysOnScreen) {
    Open();
    The<HomeUIManager>()->ShowMyCareerUnlockPopup();
    EXPECT_EQ(TextAt("PanelMYCUnlockPopup/Frame/Body/Text"),
              "YOU NEED TO BE IN LEVEL 0 OR MORE \nTO UNLOCK MY CAREER MODE!");
    The<HomeUIManager>()->ShowUpdatePanel("NOTE: this version is no longer served");
    EXPECT_EQ(TextAt("PanelUpdateAvailble/Frame/Title"), "IMPORTANT UPDATE AVAILABLE!");
    EXPECT_FALSE(Visible("PanelUpdateAvailble/Frame/Buttons/Later"));
    The<HomeUIManager>()->GoToStore();
    EXPECT_TRUE(Visible("PanelUpdateAvailble"));
    EXPECT_EQ(Prefs::GetInt("PREFS_UPDATE_LATER"), 1);
    The<HomeUIManager>()->ShowUpdatePanel("Faster bowling");
    EXPECT_TRUE(Visible("PanelUpdateAvailble/Frame/Buttons/Later"));
    The<HomeUIManager>()->GoToStore();
    EXPECT_FALSE(Visible("PanelUpdateAvailble"));
}

// No mode's button is dead: each sets its mode up, or says that it is to come and stays.
TEST_F(ClassicHomeTest, TheModesButtonsLeadToTheirModes) {
    Stub(scene_names::kMatchmaking);
    OpenSignedIn();
    Drive("tap DressingRoom\nwait text \"COMING SOON\" 2");
    EXPECT_EQ(scenes::Current(), "SceneHome");
    Drive("tap \"OK\"\ntap Versus");
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == scene_names::kMatchmaking; }, 5));
    EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatPlayerVsPlayer);
}

// Back from a set-up (its BACK, or the key) went to the bare home, skipping the list that led
// there: the test series is one of MORE MODES, a cup of TOURNAMENTS. The quick match's tile is the
// home's own.
TEST_F(ClassicHomeTest, BackFromASetUpIsTheListThatLedThere) {
    OpenSignedIn();
    const auto cup = [this] {
        Drive("tap Tiles/Tournaments\nwait 0.5");
        // The Asian Cup costs nothing: bought, then entered.
        for (int tap = 0; tap < 2; ++tap) {
            The<TournamentScrollController>()->CellViewSelected(11);
            Drive("tap if UnlockPopup/Frame/Buttons/Yes");
        }
    };
    const auto testSeries = [this] { Drive("tap Tiles/Modes\ntap \"Test Series\""); };
    const auto quickMatch = [this] { Drive("tap Tiles/QuickMatch"); };
    const struct {
        std::function<void()> open;
        const char *setUp, *back, *list;
    } roads[] = {
        {testSeries, "SceneTeamSel_TestSeries", "key press Escape", "PanelModes"},
        {testSeries, "SceneTeamSel_TestSeries", "tap PanelHome/Back", "PanelModes"},
        {cup, "SceneTeamSel_ASIA_CUP", "key press Escape", "PanelTournament"},
        {quickMatch, "SceneTeamSel_QuickMatch", "key press Escape", "PanelHome"},
    };
    for (const auto& [open, setUp, back, list] : roads) {
        SCOPED_TRACE(setUp);
        open();
        Drive(fmt::format("wait scene {}\nwait 1\n{}\nwait scene SceneHome\nwait 1", setUp, back));
        EXPECT_TRUE(Visible(list));
        for (const char* other : {"PanelHome", "PanelModes", "PanelTournament"}) {
            if (std::string_view(other) != list) EXPECT_FALSE(Visible(other)) << other;
        }
        // And from that list, the key goes home.
        Drive("key press Escape\nwait 0.5");
        EXPECT_TRUE(Visible("PanelHome"));
    }
}

// A guest was told "YOU NEED TO BE SINGED IN ...".
TEST_F(ClassicHomeTest, AGuestIsToldToSignInInWordsSpeltRight) {
    OpenSignedIn();
    const std::pair<const char*, const char*> buttons[] = {
        {"Modes2/Auction", "YOU NEED TO BE SIGNED IN TO ENTER AUCTION!"},
        {"Modes2/WorldCup", "YOU NEED TO BE SIGNED IN TO ACCESS NEW WORLD CUP!"},
        {"Modes2/LiveEvents", "YOU NEED TO BE SIGNED IN TO PLAY LIVE EVENTS!"},
    };
    for (const auto& [button, words] : buttons) {
        Drive(fmt::format("tap {}", button));
        EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"), words);
        Drive("key press Escape");
    }
}

// ONLINE MATCH opened the live matchmaking with no stadium chosen: "0 OVERS" and no ground, and
// after the wait "No Opponents found", for ever. It takes the stadium that the live home's PLAY
// gives this player first, charges its fee, meets the bot, and the result's HOME comes back here.
TEST_F(ClassicHomeTest, OnlineMatchPlaysTheLiveHomesFirstStadiumAndComesBackHere) {
    OpenSignedIn();
    const DataBankManager& store = *DataBankManager::Instance();
    ASSERT_FALSE(store.HasSessionTournament());
    const int coins = store.User().nonVrdWallet.coins;
    const int matches = store.User().nonVrdStats.totalMatches;
    Drive("tap Modes2/OnlineMatch\nwait scene SceneTeamSel_MP_ScoreMode 10\nwait 0.5");
    EXPECT_EQ(store.Pot().name, "Marina Maidan");
    EXPECT_EQ(store.GetCurrentGameMode(), GameMode::PlayStore);
    EXPECT_EQ(TextAt("Safe/PotName"), "Marina Maidan");
    EXPECT_EQ(TextAt("Safe/PotDetails"), "2 overs  ·  Chennai");

    Drive("wait scene GameScene 60");
    EXPECT_EQ(store.User().nonVrdStats.totalMatches, matches + 1);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 2);
    ASSERT_TRUE(store.GetUpdateScoreHelper());
    EXPECT_TRUE(store.GetUpdateScoreHelper()->is_bot) << "a new player meets the bot first";
    // The live game's first lesson comes with a new player's first match.
    Drive("wait control \"Skip\" 30\ntap \"Skip\"\nbat all\nwait control \"Play again\" 300");
    ASSERT_TRUE(store.Get_GameResult());
    const bool won = store.Get_GameResult()->userScoreData.win_status;
    EXPECT_EQ(store.User().nonVrdWallet.coins, coins + (won ? 50 : -50))
        << "paid as a stadium pays";
    Drive("tap Home\nwait scene SceneHome 30");
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Name"), "GUEST");
}

// Short of the fee, the player is told so and stays; and the OK of a search that failed leads back
// here, not to the live game's lobby of stadiums.
TEST_F(ClassicHomeTest, OnlineMatchShortOfTheFeeStaysAndAFailedSearchComesHome) {
    OpenSignedIn();
    DataBankManager& store = *DataBankManager::Instance();
    store.UpdateVekCoins(49);
    Drive("tap Modes2/OnlineMatch\nwait text \"enough QM coins\" 10");
    EXPECT_EQ(scenes::Current(), "SceneHome");
    EXPECT_FALSE(store.HasSessionTournament()) << "the next try chooses again";
    Drive("tap \"OK\"");
    store.UpdateVekCoins(50);
    Drive("tap Modes2/Versus\nwait scene SceneTeamSel_MP_ScoreMode 10");
    EXPECT_EQ(store.Pot().name, "Marina Maidan");
    FindByType<MatchMakingManager_v2>()->ClosePopUpAndSceneChange();
    Drive("wait scene SceneHome 10");
}

// A classic match is played on the live game's practice pot, which it leaves in the session: the
// home lets it go, as the live home does, or ONLINE MATCH would search for a practice match.
TEST_F(ClassicHomeTest, OnlineMatchAfterAClassicMatchStillTakesTheStadium) {
    OpenSignedIn();
    DataBankManager& store = *DataBankManager::Instance();
    Tournament practice;
    practice._id = "practice";
    practice.tournamentGroupType = "NONVRD";
    practice.tournament_category = "PRACTICE";
    store.EncryptSessionTournamentData(practice);
    ASSERT_EQ(store.GetCurrentGameMode(), GameMode::PracticeMode);
    Drive(
        "scene SceneHome\nwait 0.5\ntap Modes2/OnlineMatch\nwait scene SceneTeamSel_MP_ScoreMode "
        "10");
    EXPECT_EQ(store.Pot().name, "Marina Maidan");
    EXPECT_EQ(store.GetCurrentGameMode(), GameMode::PlayStore);
}

TEST_F(ClassicHomeTest, AGiftOpenedAtOnceStillHasItsCloseButton) {
    Open();
    Drive("tap Extras/Gift\nwait 0.5");
    EXPECT_FALSE(Visible("GiftPanel/Frame/Close"));
    Drive("tap GiftPanel/Frame/Closed/Open");
    EXPECT_TRUE(Visible("GiftPanel/Frame/Close"));
    // The first gift is a token; with more than five held, exactly one.
    EXPECT_EQ(Tokens(), kTokens + 1);
    EXPECT_EQ(TextAt("GiftPanel/Frame/Opened/Prize/Amount"), "+ 1");
    Drive("tap GiftPanel/Frame/Close");
    // Spent, the icon keeps its place in the row, and the store's way to it says so.
    EXPECT_TRUE(Visible("Extras/Gift"));
    EXPECT_FALSE(At("Extras/Gift")->Get<ui::Button>()->Interactable());
    EXPECT_EQ(TextAt("Extras/Gift/Text"), "OPENED");
    Drive("tap Extras/Shop\ntap GiftTile");
    EXPECT_TRUE(Visible("PanelPopup"));
    EXPECT_FALSE(Visible("GiftPanel"));
    EXPECT_EQ(Tokens(), kTokens + 1);

    // The 2nd to 4th gifts are coins, a few hundred for a player with at most 20000.
    const Ref<GiftHandler> gift = The<GiftHandler>();
    MyXMLPrefs::SavePrefsCoins(20000);
    gift->EnableGiftPanel(nullptr);
    gift->OpenRewardsSection();
    EXPECT_GE(Coins(), 20200);
    EXPECT_LT(Coins(), 20500);
    MyXMLPrefs::SavePrefsCoins(20001);
    gift->OpenRewardsSection();
    EXPECT_GE(Coins(), 20051);
    EXPECT_LT(Coins(), 20301);
    gift->OpenRewardsSection();
    const int tokens = Tokens();
    gift->OpenRewardsSection();  // The 5th.
    EXPECT_EQ(Tokens(), tokens + 1);
    EXPECT_EQ(Prefs::GetInt(GiftHandler::kGiftsKey), 5);
}

// The gift is given when its box is opened. Closed unopened, by the key or by its ✕, it waits:
// the tile still offers it, nothing is paid, and the store's way to it opens the box again.
TEST_F(ClassicHomeTest, AGiftClosedUnopenedIsKeptForLater) {
    Open();
    const auto offered = [] {
        return TextAt("Extras/Gift/Text") == "FREE GIFT" &&
               At("Extras/Gift")->Get<ui::Button>()->Interactable();
    };
    for (const char* close : {"key press Escape", "tap GiftPanel/Frame/Close"}) {
        SCOPED_TRACE(close);
        Drive("tap Extras/Gift\nwait 0.5");
        ASSERT_TRUE(Visible("GiftPanel"));
        EXPECT_TRUE(offered()) << "behind the closed box";
        Drive(fmt::format("wait control GiftPanel/Frame/Close 5\n{}", close));
        EXPECT_FALSE(Visible("GiftPanel"));
        EXPECT_TRUE(offered());
        EXPECT_EQ(Tokens(), kTokens);
        EXPECT_EQ(Coins(), kCoins);
        EXPECT_EQ(Prefs::GetInt(GiftHandler::kGiftsKey), 0);
    }
    Drive("tap Extras/Shop\ntap GiftTile\nwait 0.5");
    ASSERT_TRUE(Visible("GiftPanel")) << "not the word that it was taken";
    Drive("tap GiftPanel/Frame/Closed/Open");
    EXPECT_EQ(Tokens(), kTokens + 1);
    EXPECT_FALSE(offered());
    EXPECT_EQ(TextAt("Extras/Gift/Text"), "OPENED");
}

// A challenge paid "+20" experience, which no bar showed: the home tells this game's level, which
// that experience raises and its locked modes ask for.
TEST_F(ClassicHomeTest, TheHomeShowsTheLevelThatAChallengesExperienceRaises) {
    Open();
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Edition"), "CLASSIC LEVEL 0 · 0/350 XP");
    PreferenceUtility::AddXPs(20);
    PreferenceUtility::AddXPs(350);
    Drive("scene SceneHome\nwait 1");
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Edition"), "CLASSIC LEVEL 1 · 20/350 XP");
}

// A visit is a run of the program: a restart offers the gift again, and the wheel, with its spin
// still to take, opens by itself again, as they do when the game is started anew.
TEST_F(ClassicHomeTest, ARunOfTheGameIsANewVisit) {
    Open();
    const float x = At("Extras/Language")->Position().x;
    Drive("tap Extras/Gift\ntap GiftPanel/Frame/Closed/Open\ntap GiftPanel/Frame/Close");
    EXPECT_FALSE(At("Extras/Gift")->Get<ui::Button>()->Interactable());
    EXPECT_FLOAT_EQ(At("Extras/Language")->Position().x, x);
    Drive("restart\nwait scene SceneHome\nwait 1");
    EXPECT_TRUE(At("Extras/Gift")->Get<ui::Button>()->Interactable());
    EXPECT_TRUE(Visible("SpinPanel"));
}

// One game, one name, one level: the top bar of the other classic screens names the player as the
// home does, never the online account's nickname, and shows the home's classic level by its name,
// never the account's level (which read "1 · 0/60" beside "CLASSIC LEVEL 0" on the home).
TEST_F(ClassicHomeTest, TheOtherScreensNameThePlayerAndHisLevelAsTheHomeDoes) {
    OpenSignedIn();
    PreferenceUtility::AddXPs(GameData::LEVEL_UP_POINTS + 20);
    Drive("scene SceneHome\nwait scene SceneHome\nwait 0.5");
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Name"), "GUEST");
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Edition"), "CLASSIC LEVEL 1 · 20/350 XP");
    ASSERT_NE(DataBankManager::Instance()->Get_XPLevel_NVRD(), 0) << "the account's differs";
    for (const char* screen : {"SceneTeamSel_QuickMatch", "SceneTeamSel_TestSeries",
                               "SceneTeamSel_ASIA_CUP", "SceneChallenges", "SceneMyCareer"}) {
        SCOPED_TRACE(screen);
        Drive(fmt::format("scene {}\nwait scene {}\nwait 0.5", screen, screen));
        EXPECT_EQ(TextAt("TopBar/Nickname"), "GUEST");
        EXPECT_TRUE(Visible("TopBar/Level"));
        EXPECT_EQ(TextAt("TopBar/Level/Text"), "CLASSIC LEVEL 1");
        EXPECT_EQ(TextAt("TopBar/Xp/Text"), "20/350 XP");
    }
}

// VERSUS and ONLINE MATCH lead to the live game's matchmaking, which stores the account's nickname
// under the key that also holds this game's name: the guest came back as PLAYER948030.
TEST_F(ClassicHomeTest, AGuestIsStillTheGuestAfterAMatchOfTheLiveGame) {
    OpenSignedIn();
    const std::string nickname = DataBankManager::Instance()->GetMyNickName();
    ASSERT_NE(text::Upper(nickname), "GUEST");
    Prefs::SetString(match_prefs::kUserName, nickname);
    Drive("tap Tiles/QuickMatch\nwait scene SceneTeamSel_QuickMatch\nwait 0.5");
    EXPECT_EQ(TextAt("TopBar/Nickname"), "GUEST");
    Drive("scene SceneHome\nwait 0.5");
    EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Name"), "GUEST");
    EXPECT_TRUE(ClassicPlayer::IsGuest());
    EXPECT_EQ(Prefs::GetString(ClassicPlayer::kNameKey), ClassicPlayer::kGuestMark)
        << "the home gives the key its name back";
}

// The classic level is kept on the device, and shows before anybody signs in.
TEST_F(ClassicHomeTest, AScreenOpenedWithoutASignInShowsTheLevelAndAStoredNameAsItIs) {
    const std::pair<std::string, std::string> names[] = {
        {"GUEST$", "GUEST"}, {"", "GUEST"}, {"Asha Varma", "Asha Varma"}};
    Game();
    for (const auto& [stored, shown] : names) {
        Prefs::SetString(ClassicPlayer::kNameKey, stored);
        Drive("scene SceneTeamSel_QuickMatch\nwait 0.5");
        EXPECT_EQ(TextAt("TopBar/Nickname"), shown) << stored;
        EXPECT_EQ(TextAt("TopBar/Level/Text"), "CLASSIC LEVEL 0");
        EXPECT_EQ(TextAt("TopBar/Xp/Text"), "0/350 XP");
        Drive("scene SceneHome\nwait 0.5");
        EXPECT_EQ(TextAt("PanelHome/TopBar/Player/Name"), shown) << stored;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// With Music, Crowd and Commentary at 0 and Sound effects full, presses on the classic screens made
// no sound: RATE US, the wheel's CLOSE, the home's tiles and the nets' chooser played no click at
// all. Every press of these screens clicks now, at the volume of the classic Sound effects.
class ClassicClicks : public ClassicTest {
protected:
    static constexpr float kSilent = 1e-4f, kAudible = 0.01f;

    /// The loudest sample of the next stretch of what is heard.
    float Listen(float seconds = 0.4f) {
        Step();
        float peak = 0;
        for (const Vec2& sample : World::Get<AudioSystem>().Capture(seconds))
            peak = std::max(peak, std::abs(sample.x));
        return peak;
    }
    /// Sets a slider of the classic settings as a player's drag would.
    void Set(const char* slider, float value) {
        Drive("tap TopBar/Tools/SettingsButton\ntap AudioTab\nwait 0.3");
        FindNode(slider)->Get<ui::Slider>()->SetValue(value);
        Drive("tap PanelSettingsPopup/Frame/Close\nwait 0.3");
    }
    /// Signed in, heard through the loopback mix, with these sliders at 0.
    void OpenQuieted(std::initializer_list<const char*> sliders) {
        OpenSignedIn();
        ASSERT_TRUE(World::Get<AudioSystem>().Open(AudioOutput::Loopback));
        for (const char* slider : sliders) Set(slider, 0);
    }
};

TEST_F(ClassicClicks, EveryPressOfTheClassicScreensClicksAtTheEffectsVolume) {
    OpenQuieted({"Audio/Music/Slider", "Audio/Crowd/Slider", "Audio/Commentary/Slider"});
    Set("Audio/Effects/Slider", 1);
    // The Music slider at 0 quiets the menus' tune, so that only the clicks are heard.
    // Each press, and what it opens, which is given its time to come before the next press.
    const struct {
        const char *press, *arrival;
    } presses[] = {
        {"tap Extras/Spin", ""},
        {"tap SpinPanel/Frame/Side/Close", ""},
        {"tap Extras/Gift", "wait control GiftPanel/Frame/Close 5"},
        {"tap GiftPanel/Frame/Closed/Open", ""},
        {"tap GiftPanel/Frame/Close", ""},
        {"tap Extras/Rate", ""},
        {"tap Star3", ""},
        {"key press Escape", ""},
        {"tap TopBar/Tools/HelpButton", ""},
        {"key press Escape", ""},
        {"tap Modes2/Challenges", "wait scene SceneChallenges 30\nwait 1"},
        {"tap BeginScreen/Frame/Buttons/Back", "wait scene SceneHome 30\nwait 1"},
        {"tap Tiles/QuickMatch", "wait scene SceneTeamSel_QuickMatch 30\nwait 1"},
        {"tap NextButton", ""},
        {"tap Overs/Next", ""},
        {"tap MatchSettingNextButton", "wait scene SceneStadiumSelection 30\nwait 1"},
        {"tap Pitch/Next", ""},
        {"tap Time/Next", ""},
        {"tap StadiumPanel/Back", "wait scene SceneTeamSel_QuickMatch 30\nwait 1"},
        {"key press Escape", ""},
        {"key press Escape", "wait scene SceneHome 30\nwait 1"},
        {"tap Tiles/NetPractice", "wait scene NetPracticeScene 30\nwait 1"},
        {"tap \"I BOWL\"", ""},
        {"tap \"LEFT ARM\"", ""},
        {"tap \"FAST\"", ""},
        {"tap \"PLAY\"", ""},
    };
    for (const auto& [press, arrival] : presses) {
        SCOPED_TRACE(press);
        Listen(1);  // What came before, heard out.
        Drive(press);
        EXPECT_GT(Listen(), kAudible);
        Drive(arrival);
    }
    // At 0, Sound effects silences them.
    Drive("scene SceneHome\nwait 1");
    Set("Audio/Effects/Slider", 0);
    Listen(1);
    Drive("tap TopBar/Tools/HelpButton");
    EXPECT_LT(Listen(), kSilent);
}

// The menus' tune plays on from the sign-in into the classic screens. Their Music slider at 0
// left it playing for the rest of its minute, and was not even kept: the next screen's settings
// showed it full again.
TEST_F(ClassicClicks, TheMusicSliderQuietsTheMenuTuneAndIsKept) {
    OpenQuieted({"Audio/Effects/Slider", "Audio/Crowd/Slider", "Audio/Commentary/Slider"});
    Listen(1);
    ASSERT_GT(Listen(1), kAudible) << "the tune plays";
    Set("Audio/Music/Slider", 0);
    Listen(0.5);
    EXPECT_LT(Listen(1), kSilent);

    Drive("scene SceneChallenges\nwait 1\nscene SceneHome\nwait 1");
    Drive("tap TopBar/Tools/SettingsButton\ntap AudioTab\nwait 0.3");
    EXPECT_EQ(FindNode("Audio/Music/Slider")->Get<ui::Slider>()->Value(), 0);
    EXPECT_LT(Listen(1), kSilent);
    // Raised again, the tune is heard again.
    FindNode("Audio/Music/Slider")->Get<ui::Slider>()->SetValue(1);
    Listen(0.5);
    EXPECT_GT(Listen(1), kAudible);
}

// The home's music is the menus' tune, round and round. It played once from the sign-in and
// then the home stayed silent for good, the Music slider raised again bringing nothing back.
TEST_F(ClassicClicks, TheHomePlaysTheMenuTuneForAsLongAsThePlayerStays) {
    OpenQuieted({"Audio/Effects/Slider", "Audio/Crowd/Slider", "Audio/Commentary/Slider"});
    // What is heard, second by second, so that the sound keeps time with the game; well past the
    // tune's own length. The loudest second of the last ten.
    const auto stay = [&](int seconds) {
        float last = 0;
        for (int second = 0; second < seconds; ++second) {
            Drive("wait 1");
            const float heard = Listen(1);
            if (second >= seconds - 10) last = std::max(last, heard);
        }
        return last;
    };
    EXPECT_GT(stay(100), kAudible) << "after 100 s";
    Set("Audio/Music/Slider", 0);
    EXPECT_LT(stay(100), kSilent);
    Set("Audio/Music/Slider", 1);
    EXPECT_GT(stay(10), kAudible) << "the slider raised again";
    // Another visit of the home, after the classic screens, keeps it going.
    Drive(
        "tap Tiles/QuickMatch\nwait scene SceneTeamSel_QuickMatch 30\nkey press Escape\n"
        "wait scene SceneHome 30");
    EXPECT_GT(stay(100), kAudible) << "on the next visit";
}

}  // namespace
}  // namespace game

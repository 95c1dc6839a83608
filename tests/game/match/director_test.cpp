// The director's rules for what a plain match seldom brings about.

#include <set>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/cards/appearance/bot_kits.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/match/hud/kit_portraits.h"
#include "game/match/indicators/shot_indicator.h"
#include "game/match/review/lbw_controller.h"
#include "game/match/review/umpire.h"
#include "game/match/stumps/stump_controller.h"
#include "game/match/stumps/stump_glow.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"
#include "support/kits.h"
#include "support/match_test.h"
#include "support/screen_boxes.h"

namespace game {
namespace {

class DirectorTest : public MatchTest {
protected:
    void SetUp() override { EnterMatch(); }

    static StumpController& Stumps() { return *StumpController::Instance; }
    static void Break(const Ref<Stump>& stump) { Stumps().StumpHit(stump, Director().ball); }
    static std::string Text(const std::string& path) {
        return FindNode(path)->Get<ui::Label>()->PlainText();
    }
    static std::vector<BallResult> Results() {
        return Director().ballResults[Scores().BallsComplete()];
    }
};

TEST_F(DirectorTest, EveryWayOfBreakingTheStumpsEndsTheBallOnce) {
    const struct {
        const char* what;
        std::function<void()> before;
        StumpLocation end;
        BallResult result;
    } cases[] = {
        {"at the bowler's end", [] {}, StumpLocation::Lower, BallResult::None},
        {"on a free hit", [] { Director().freeHit = true; }, StumpLocation::Upper,
         BallResult::BatsmanMissed},
        {"off a no-ball", [] { Director().ballType = BallType::NoBall; }, StumpLocation::Upper,
         BallResult::NoBall},
        {"by a throw", [] { Director().SetCurrentState(BallState::BallCaught); },
         StumpLocation::Lower, BallResult::Attempt_StumpHit},
    };
    std::string history;
    for (const auto& [what, before, end, result] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(RunToDelivery());
        before();
        Break(end == StumpLocation::Upper ? Stumps().upperStump : Stumps().lowerStump);
        EXPECT_EQ(Results(), std::vector{result});
        ASSERT_TRUE(RunToRunUp());
        history += "0/";
        EXPECT_TRUE(Director().contentData.starts_with(history + "_0/10_"))
            << Director().contentData;
    }
    EXPECT_EQ(Scores().VEKWicket(), 0);
}

TEST_F(DirectorTest, BowledCostsThePlainOutValueAndNothingLaterCounts) {
    ASSERT_TRUE(RunToDelivery());
    GameData::stumpLedEnabled = true;
    DataBankManager::Instance()->Enable2XRuns();
    Break(Stumps().upperStump);
    Director().BallReachedBoundary(Director().ball);
    Director().BallBodyHit_FYRLive(Director().ball, {});
    const Ref<StumpGlow> lights = Stumps().upperStump->node->Get<StumpGlow>();
    EXPECT_TRUE(RunUntil([&] { return lights->IsGlowing(); }, 1));
    EXPECT_EQ(Scores().RunsTaken(), 0);

    ASSERT_TRUE(RunToRunUp());
    EXPECT_EQ(Results(), std::vector{BallResult::Wicket_Bowled});
    EXPECT_LT(Scores().RunsTaken(), 0);
    EXPECT_EQ(Scores().RunsTaken(), The<BattingJoystickPad>()->GetOutValue());
    EXPECT_EQ(Scores().VEKWicket(), 1);
    EXPECT_EQ(Scores().Wickets(), 0);
    RunFor(0.2f);
    EXPECT_FALSE(RunUntil([&] { return lights->IsGlowing(); }, 1));
}

// A total below zero is explained: the first dismissal ever that takes runs away says what it
// took and why, and the result names what the wickets cost in all.
TEST_F(DirectorTest, WhatAWicketCostsIsToldOnceAndAgainWithTheResult) {
    const int cost = -The<BattingJoystickPad>()->GetOutValue();
    ASSERT_GT(cost, 0);
    const std::string told = fmt::format("Bowled! A wicket costs {} runs", cost);
    ASSERT_TRUE(RunToDelivery());
    Break(Stumps().upperStump);
    EXPECT_TRUE(RunUntil([&] { return Shows(told); }, 10));

    ASSERT_TRUE(RunToDelivery());
    EXPECT_FALSE(Shows(told));
    Break(Stumps().upperStump);
    ASSERT_TRUE(RunUntil([] { return Scores().VEKWicket() == 2; }, 10));
    EXPECT_FALSE(RunUntil([] { return Shows("A wicket costs"); }, 5));

    ASSERT_TRUE(RunUntil([] { return Shows("Play again"); }, 900));
    // Those that his side took are another figure.
    const int dismissals = Scores().VEKWicket();
    EXPECT_EQ(Scores().RunsLostToWickets(), -cost * dismissals);
    EXPECT_EQ(Text("Sheet/WicketCost"),
              fmt::format("Out {} times: -{} runs", dismissals, cost * dismissals));
    // Beside it, the tile of the wickets says whose they are.
    EXPECT_EQ(text::Upper(Text("Innings/Wickets/Caption")), "WICKETS TAKEN");
    EXPECT_EQ(Text("Innings/Wickets/Text"),
              std::to_string(Director().mpGameManager->total_OppoWickets));
}

TEST_F(DirectorTest, TheStatisticsCountTheRunsMadeWithoutWhatDismissalsCost) {
    using platform::Prefs;
    ASSERT_TRUE(RunToDelivery());
    const int outValue = The<BattingJoystickPad>()->GetOutValue();
    ASSERT_LT(outValue, 0);
    const int striker = Scores().StrikerId();
    const std::string side = Scores().score.BattingTeam().id;
    for (const char* key : {"S_TOTAL_RUNS", "S_FIFTIES", "S_ODI_HIGH_SCORE", "S_TEST_HIGH_SCORE"})
        Prefs::SetInt(key, 0);

    Scores().AddRuns(52, RunType::Secured);
    Director().Wicket(striker, WicketType::Bowled);
    // A catch is booked again when the ball comes back to the bowler.
    FieldingManager::_instance->SetCurrentBallPathType(BallpathType::FielderCatch);
    Director().SetBallResult();
    // The half-scorer ball card halves what a dismissal costs.
    DataBankManager::Instance()->ReduceDoubleBallEnabled = true;
    Director().Wicket(striker, WicketType::Bowled);
    const int cost = 2 * outValue + outValue / 2;
    ASSERT_EQ(Scores().GetBatsmanScore(striker).runs, 52 + cost);
    ASSERT_EQ(Scores().VEKWicket(), 2);
    EXPECT_EQ(Scores().WicketCosts(side), (std::map<int, int>{{striker, cost}}));

    Director().SaveMatchStats(MatchOutcome::Lost);
    EXPECT_EQ(Prefs::GetInt("S_TOTAL_RUNS"), 52);
    EXPECT_EQ(Prefs::GetInt("S_FIFTIES"), 1);
    EXPECT_EQ(Prefs::GetInt("S_ODI_HIGH_SCORE") + Prefs::GetInt("S_TEST_HIGH_SCORE"), 52);
}

TEST_F(DirectorTest, ABallBooksOneBoundaryAndTheHalfScorerOneBooking) {
    ASSERT_TRUE(RunToDelivery());
    Scores().AddFours(RunType::Secured);
    Scores().AddSixers(RunType::Secured);
    EXPECT_EQ(Scores().RunsTaken(), 4);

    DataBankManager::Instance()->ReduceDoubleBallEnabled = true;
    Scores().AddRuns(46, RunType::Secured);
    EXPECT_FALSE(Scores().HasBatsmanReachedRuns());
    Scores().AddRuns(25, RunType::Secured);
    EXPECT_EQ(Scores().RunsTaken(), 52);
    EXPECT_FALSE(Director().IsDugoutEligible());
    EXPECT_TRUE(Scores().HasBatsmanReachedRuns());
    EXPECT_FALSE(Scores().HasBatsmanReachedRuns());
    EXPECT_EQ(Director().GetStrikerPlayerScoreInfo().fifties, 1);
}

TEST_F(DirectorTest, TheWaitingPanelKeepsItsWeightierMessages) {
    using enum WaitingMessageType;
    ASSERT_TRUE(RunToRunUp());
    const struct {
        bool enable;
        WaitingMessageType type;
        const char* shown;
    } calls[] = {
        {true, UserConnectionLost, "CONNECTION TO SERVER LOST"},
        {true, WaitForOpponent, "CONNECTION TO SERVER LOST"},
        {false, SyncingData, "CONNECTION TO SERVER LOST"},
        {false, UserConnectionLost, nullptr},
        {true, SyncingData, "SYNCING DATA..."},
        {true, FetchingResult, "FETCHING MATCH RESULTS"},
        {false, WaitForOpponent, "FETCHING MATCH RESULTS"},
        {false, FetchingResult, nullptr},
    };
    for (const auto& [enable, type, shown] : calls) {
        Director().ShowWaitingMessage(enable, type);
        Step();
        EXPECT_TRUE(shown ? Shows(shown) : !FindNode("Waiting/Message"))
            << enable << " " << enums::Name(type);
    }
}

TEST_F(DirectorTest, OnlyTheFirstGradeOfABallIsShown) {
    ASSERT_TRUE(RunToRunUp());
    The<ShotIndicator>()->ShowIndicator(ActionTime::Null);
    The<ShotIndicator>()->ShowIndicator(ActionTime::Missed);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("TOO LATE"));
    EXPECT_FALSE(Shows("BALL MISSED"));
    RunFor(1);
    EXPECT_FALSE(Shows("TOO LATE"));
}

// A hand that presses after the ball has gone by sees TOO LATE over the bar while that ball's
// runs are up, and at the first wicket the warning of what it cost above the bar: at every shape
// nothing is drawn over the word, the bar or the warning, from the moment they come to the moment
// they go, and the runs stand clear of the word and the warning.
TEST_F(DirectorTest, NothingCoversTheWordOrTheBarOfALatePressNorTheWicketsCost) {
    const Ref<Node> word = FindNode("TimingWord/Word", Inactive::Include);
    const Ref<Node> bar = FindNode("TimingBar/Bar", Inactive::Include);
    const Ref<Node> warning = FindNode("Hud/Screen/Safe/WrongDirection");
    const Ref<Node> runs = FindNode("RunsOverlay/Burst/Runs", Inactive::Include);
    const auto isOf = [](const Ref<Node>& node, const Ref<Node>& root) {
        return node == root || node->IsInside(*root);
    };
    ASSERT_TRUE(RunToRunUp());
    AtEachShape([&](const std::string& shape) {
        RunEffectsAnim::Instance->ShowRunsEffectsIn(-5);
        The<ShotIndicator>()->ShowIndicator(ActionTime::TooLate);
        Director().SetWrongDirectionText("Bowled! A wicket costs 5 runs");
        std::set<std::string> covering;
        int framesTogether = 0;
        for (Step(); runs->ActiveInHierarchy(); Step()) {
            const bool isWordShown =
                word->ActiveInHierarchy() && word->Get<ui::Label>()->Alpha() > 0;
            const ui::Box ink = isWordShown ? screen_boxes::InkOf(word) : ui::Box{};
            const ui::Box said = screen_boxes::InkOf(warning);
            const struct {
                ui::Box area;
                Ref<Node> root;
                const char* what;
            } shown[] = {{ink, word->Parent(), "the word"},
                         {ui::Rect::Of(bar)->ScreenBox(), bar, "the bar"},
                         {said, warning, "the warning"}};
            for (const auto& [area, root, what] : shown) {
                if (area.IsEmpty()) continue;
                const auto isOwn = [&](const Ref<Node>& node) { return isOf(node, root); };
                for (const std::string& path : screen_boxes::DrawnOver(area, isOwn))
                    covering.insert(path + " covers " + what);
                if (runs->Get<ui::Image>()->Alpha() > 0.05f && screen_boxes::Draws(runs, area))
                    covering.insert(std::string("the runs stand on ") + what);
            }
            if (isWordShown && !said.IsEmpty()) ++framesTogether;
        }
        EXPECT_GT(framesTogether, 30) << shape;
        for (const std::string& what : covering) ADD_FAILURE() << what << shape;
        // Until the bar takes the next ball's grade.
        RunFor(4);
    });
}

TEST_F(DirectorTest, LegBeforeNeedsTheBallInLine) {
    const StumpController& stumps = Stumps();
    EXPECT_TRUE(stumps.IsPositionInLine({1.4f, 4, 85}));
    EXPECT_FALSE(stumps.IsPositionInLine({-1.6f, 4, 85}));
    EXPECT_FALSE(stumps.IsPositionInLine({0, 8, 85}));
    // Outside the off stump is no defence; outside the leg stump is.
    EXPECT_TRUE(stumps.IsPositionWithinLegStump({-5, 0, 60}, false));
    EXPECT_FALSE(stumps.IsPositionWithinLegStump({-5, 0, 60}, true));
    EXPECT_FALSE(stumps.IsPositionWithinLegStump({2, 0, 60}, false));
}

TEST_F(DirectorTest, TheVirtualReplayAnswersAndPutsTheFieldBack) {
    ASSERT_TRUE(RunToDelivery());
    ASSERT_TRUE(RunUntil([] { return Director().ball->Position().z > 95; }));
    // The match itself must not go on meanwhile.
    Director().gameStatus = GameStatus::GameEnded;
    Director().mpGameManager->isResultShown = true;
    The<LBWController>()->ShowVirtualReplay();
    EXPECT_FALSE(Stumps().lowerStump->node->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return Shows("Pitching") && Shows("Wickets"); }));
    EXPECT_TRUE(RunUntil([] { return Stumps().lowerStump->node->ActiveSelf(); }));
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

TEST_F(DirectorTest, AnUmpiresNewSignalReplacesTheOld) {
    const Ref<Umpire> umpire = The<Umpire>();
    std::string finished;
    umpire->ShowSignal([&] { finished += "first"; }, 0, {Umpire::Signal::Wide});
    RunFor(1);
    umpire->ShowSignal([&] { finished += "second"; }, 0,
                       {Umpire::Signal::NoBall, Umpire::Signal::Bye});
    EXPECT_TRUE(RunUntil([&] { return umpire->node->Get<Animator>()->IsInState("SignalBye"); }, 5));
    RunFor(3);
    EXPECT_EQ(finished, "second");
}

TEST_F(DirectorTest, StoredSettingsOutsideTheTablesFallBack) {
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Stadium/Chennai"); }));
    Director().matchDifficulty = MatchDifficulty::Medium;
    platform::Prefs::SetInt(GameData::PREFS_MATCH_OVERS, 7);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, 4);
    Director().LoadMatchSetting();
    EXPECT_EQ(Director().totalOvers, 50);
    EXPECT_EQ(Director().matchOvers, MatchOvers::Overs_50);
    // The one default of every reader, and of the set-up screen.
    EXPECT_EQ(Director().matchDifficulty,
              static_cast<MatchDifficulty>(GameData::kDefaultDifficulty - 1));
    // None stored, as for a player who never chose: the same default, and the same overs as the
    // intro and the batting take.
    platform::Prefs::DeleteKey(GameData::PREFS_MATCH_OVERS);
    platform::Prefs::DeleteKey(GameData::PREFS_MATCH_DIFFICULTY);
    Director().matchDifficulty = MatchDifficulty::Expert;
    Director().LoadMatchSetting();
    EXPECT_EQ(Director().totalOvers, GameData::kDefaultOvers);
    EXPECT_EQ(Director().matchDifficulty,
              static_cast<MatchDifficulty>(GameData::kDefaultDifficulty - 1));
}

class KitTest : public MatchTest, public testing::WithParamInterface<uint64_t> {};

// A stadium card wears its country's kit; the bot's side never wears the user's.
TEST_P(KitTest, TheBotsSideWearsAnotherKitThanTheUsers) {
    options.game.seed = GetParam();
    EnterMatch();
    const std::string userKit =
        DataBankManager::Instance()->Get_MyTeam_UPCList().front().properties.jersey;
    for (const MatchPlayer& bowler : *Director().xmlGamePlayers->OpponentTeam.players)
        EXPECT_NE(bowler.jersey, userKit) << bowler.name;
}

// The bowler's card beside the scoreboard shows him in the kit that his figure wears: his card's
// own portrait in his own kit, and the picture of him in the other when his side moved him (the
// first and fifth seeds field SAMEER KOTHVAL, of the user's India, in the West Indies' kit).
TEST_P(KitTest, TheBotsBowlersCardShowsTheKitThatHeBowlsIn) {
    options.game.seed = GetParam();
    EnterMatch();
    const Ref<Node> shown = FindNode("OpponentBowler", Inactive::Include);
    ASSERT_TRUE(RunUntil(
        [&shown] {
            return shown->ActiveInHierarchy() &&
                   Director().CurrentState() == BallState::BallDelivered;
        },
        240));
    const std::string kit = KitOf(Director().bowlingController->bowler->node);
    const PlayerCard& card =
        *shown->Get<GameScenePlayerCard_UiController>()->m_UserPlayerCard.playerCard;
    const std::string own =
        DataBankManager::Instance()->PlayerCardWithId(card.unique_id, false)->jersey;
    const std::string picture =
        FindNode("OpponentBowler/Portrait")->Get<ui::Image>()->GetSprite().Path();
    const std::string expected =
        kit == own ? "Unlocked/" + card.unique_id : "/Kits/" + kit + "/" + card.unique_id;
    EXPECT_TRUE(picture.ends_with(expected))
        << card.unique_id << " of " << own << " bowls in " << kit << ": " << picture;
}

/// The kit that a card of the match shows its man in: that of his figure, where it shows one, else
/// that of its picture, a card's own or one of `Kits/<kit>/<code>`.
std::string KitShown(const GameScenePlayerCard_UiController& card) {
    const PlayerCard& master = *card.m_UserPlayerCard.playerCard;
    if (const Ref<Node> figure = card.node->Find("Figure"); figure && figure->ActiveSelf()) {
        const Ref<Node> dressed =
            KitPortraits::Instance->FigureOf(figure->Get<ui::RawImage>()->GetTexture());
        return dressed ? KitOf(dressed) : "";
    }
    const std::string picture = card.node->Find("Portrait")->Get<ui::Image>()->GetSprite().Path();
    if (picture.ends_with("Unlocked/" + master.unique_id)) return master.jersey;
    const std::vector<std::string> parts = text::Split(picture, "/");
    return parts.size() > 2 && parts[parts.size() - 3] == "Kits" ? parts[parts.size() - 2] : "";
}

// The picker before an over showed each man in his own card's kit: YOUR BOWLER OLIVER BRACKWELL in
// England's red and navy and LACHLAN DURROW in Australia's yellow while the user's side wore
// India's blue, and THEIR BATSMAN in a kit of her own while her side fielded in the West Indies'
// maroon. Each card of the picker shows its man in the kit of his side: the user's, which his
// batsman wears, and the one that the bot's fielders wear round its bowler.
TEST_P(KitTest, ThePickerShowsEachManInTheKitOfHisSide) {
    options.game.seed = GetParam();
    EnterMatch();
    ASSERT_TRUE(RunUntil([] {
        const Ref<Node> picker = FindNode("BowlerSelection/Theirs");
        return picker && picker->ActiveInHierarchy();
    }));
    std::vector<std::pair<std::string, std::string>> ours, theirs;
    for (const Ref<BowlerSelectorItem>& row : FindAllByType<BowlerSelectorItem>()) {
        const Ref<Node> shown = row->node->Find("Card");
        if (!row->HoldsCard() || !shown) continue;
        const auto& card = *shown->Get<GameScenePlayerCard_UiController>();
        (row->node->name == "Theirs" ? theirs : ours)
            .emplace_back(card.m_UserPlayerCard.playerCard->name, KitShown(card));
    }
    ASSERT_TRUE(RunToDelivery());
    const std::string userKit =
        DataBankManager::Instance()->Get_MyTeam_UPCList().front().properties.jersey;
    const std::string fielded = KitOf(Director().bowlingController->bowler->node);
    EXPECT_EQ(KitOf(Director().battingController->striker->node), userKit);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs.front().second, fielded) << theirs.front().first;
    ASSERT_GE(ours.size(), 2u);
    for (const auto& [man, kit] : ours) EXPECT_EQ(kit, userKit) << man;
    // The user's fielder whom an inset shows at a catch wore the kit of his bowler's card.
    EXPECT_EQ(KitOf(FindNode("InsetFielder", Inactive::Include)), userKit);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KitTest, testing::Range<uint64_t>(1, 9));

// The guided match's bot bowled SAMEER KOTHVAL in another kit than his card's, which is the
// guest's, while the card beside the scoreboard showed him in India's blue. A bot's side may field
// any card, free or tradeable, in the kit that takes the place of the user's: each card shows him
// in the kit that he wears.
TEST_F(DirectorTest, ABotsCardInTheKitThatTakesTheUsersShowsHimInIt) {
    const Ref<Node> shown = FindNode("OpponentBowler", Inactive::Include);
    auto& card = *shown->Get<GameScenePlayerCard_UiController>();
    const auto picture = [&] {
        return FindNode("OpponentBowler/Portrait", Inactive::Include)
            ->Get<ui::Image>()
            ->GetSprite()
            .Path();
    };
    const DataBankManager& store = *DataBankManager::Instance();
    int cards = 0;
    for (const auto* pool : {&store.allNonVrdCardGradeWise, &store.allVrdCardGradeWise}) {
        for (const auto& [grade, ofGrade] : *pool) {
            for (PlayerCard master : ofGrade) {
                const std::string own = master.jersey;
                master.jersey = bot_kits::Instead(own, master.unique_id);
                card.Set_Data(master);
                const std::string path = picture();
                EXPECT_TRUE(path.ends_with("/Kits/" + master.jersey + "/" + master.unique_id))
                    << master.unique_id << " of " << own << " in " << master.jersey << ": " << path;
                ++cards;
            }
        }
    }
    EXPECT_GE(cards, 40);
}

// A duel's bot bowls in a kit drawn from those that are no country's, in which no picture shows
// any card, and his card beside the scoreboard showed him in his card's own. It shows his figure in
// that kit, drawn while the card is shown: also when it was filled while hidden.
TEST_F(DirectorTest, ABotsCardInAKitThatNoPictureShowsHasHimDrawnInIt) {
    const Ref<Node> shown = FindNode("OpponentBowler", Inactive::Include);
    PlayerCard master = *DataBankManager::Instance()->PlayerCardWithId("BW-RK-3", false);
    master.jersey = "Golden Wave";
    shown->SetActive(false);
    shown->Get<GameScenePlayerCard_UiController>()->Set_Data(master);
    shown->SetActive(true);
    const Ref<Node> figure = shown->Find("Figure");
    ASSERT_TRUE(figure->ActiveSelf());
    const Ref<Node> dressed =
        KitPortraits::Instance->FigureOf(figure->Get<ui::RawImage>()->GetTexture());
    ASSERT_TRUE(dressed);
    EXPECT_EQ(KitOf(dressed), "Golden Wave");
    const Ref<Camera> camera = dressed->Parent()->Find("Camera")->Get<Camera>();
    EXPECT_TRUE(camera->Enabled());
    shown->SetActive(false);
    EXPECT_FALSE(camera->Enabled());
}

}  // namespace
}  // namespace game

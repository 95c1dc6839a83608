// Every staged scene of the broadcast, opened by name as `--scene` opens it, played to its end in
// a real match and left by its way home; and `--scene list` names each of them.

#include <cstdio>
#include <memory>
#include <set>

#include "app/shell/command_line.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/single_fielding_profile_controller.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/match/older_modes/rain_dls.h"
#include "game/match/score/score_controller.h"
#include "game/presentation/overlays/venue_caption.h"
#include "game/presentation/stadium/session_pot.h"
#include "game/presentation/staging/broadcast_stage.h"
#include "game/presentation/staging/staged_balls.h"
#include "support/game_program.h"
#include "support/game_test.h"
#include "support/kits.h"
#include "support/on_air.h"

namespace game {
namespace {

/// The scenes that `--scene` takes which stage one of the broadcast's scenes.
std::vector<std::string> BroadcastScenes() {
    std::vector<std::string> staged;
    for (const std::string& name : app::SceneNames()) {
        const auto file = engine::resources::FindIn("scenes", name, ".xml");
        if (file &&
            text::Contains(files::Read(*file).value_or(""), "prefab=\"Match/Staged/Broadcast\""))
            staged.push_back(name);
    }
    return staged;
}

TEST(BroadcastStage, TheSceneListNamesEveryStagedScene) {
    const std::vector<std::string> staged = BroadcastScenes();
    // The toss and intro, the walks in and out, the milestones, the bowler's, the between-ball
    // scenes, the ceremonies, the edge review, the celebration, the replays and the rain.
    EXPECT_GE(staged.size(), 25);
    const std::vector<std::string> printed =
        text::Split(RunGameProgram("--scene list").printed, "\n");
    for (const std::string& name : staged)
        EXPECT_NE(std::ranges::find(printed, name), printed.end()) << name;
    for (const char* name : {"Staged/Toss", "Staged/CatchReplay", "Staged/RainBreak", "GameScene"})
        EXPECT_NE(std::ranges::find(printed, name), printed.end()) << name;
}

class RainBreakStage : public GameTest, public testing::WithParamInterface<glm::ivec2> {};

// The revised target after the rain: each side's name and flag, its score on its own half, and
// the target clear of the button that plays on, at every shape.
TEST_P(RainBreakStage, TheRevisedTargetNamesBothSidesAndNothingCoversAnother) {
    options.size = GetParam();
    app::StartIn("Staged/RainBreak", options.game);
    SignIn();
    Drive("wait control \"Play on\" 120");
    const auto box = [](std::string_view part) {
        return ui::Rect::Of(FindNode(fmt::format("Rain/Revised/Panel/{}", part)))->ScreenBox();
    };
    const auto text = [](std::string_view part) {
        return FindNode(fmt::format("Rain/Revised/Panel/{}", part))->Get<ui::Label>()->Text();
    };
    EXPECT_EQ(text("Team1"), "INDIA");
    EXPECT_EQ(text("Team2"), "AUSTRALIA");
    EXPECT_EQ(text("Score2"), "YET TO BAT");
    for (const char* flag : {"Flag1", "Flag2"})
        EXPECT_TRUE(
            FindNode(fmt::format("Rain/Revised/Panel/{}", flag))->Get<ui::Image>()->GetSprite())
            << flag;
    const std::pair<const char*, const char*> apart[] = {
        {"Score1", "Score2"}, {"Team1", "Score1"}, {"Team2", "Score2"}, {"Target", "Resume"}};
    for (const auto& [one, other] : apart)
        EXPECT_FALSE(box(one).Overlaps(box(other))) << one << " and " << other;
    EXPECT_EQ(Drive("screen").find("overflowing"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RainBreakStage,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                                         glm::ivec2(1680, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

bool Shown(std::string_view path) {
    const Ref<Node> found = FindNode(path, Inactive::Include);
    return found && found->ActiveInHierarchy();
}

// A staged scene opened as `--scene` opens it, for a guest who signs in, up to its ground.
class StagedTest : public GameTest {
protected:
    void OpenStaged(const std::string& scene) {
        app::StartIn(scene, options.game);
        SignIn(0);
        Drive("wait scene GameScene 90");
    }
};

class StagedPanel : public StagedTest, public testing::WithParamInterface<glm::ivec2> {};

// After an over the duel's plate (the striker against the bowler, and his kind) is back at the
// foot of the screen, and the panel that offers the scene again came down over half of it.
TEST_P(StagedPanel, LeavesThePlateOfTheDuelWhole) {
    options.size = GetParam();
    OpenStaged("Staged/HawkEye");
    Drive("wait control \"Watch again\" 240");
    const Ref<Node> plate = FindNode("Duel/Plate");
    ASSERT_TRUE(plate && plate->ActiveInHierarchy());
    EXPECT_FALSE(ui::Rect::Of(FindNode("Broadcast/Canvas/Panel"))
                     ->ScreenBox()
                     .Overlaps(ui::Rect::Of(plate)->ScreenBox()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, StagedPanel,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                                         glm::ivec2(1680, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

/// What a player would see dressed wrong now: a figure in the kit that nobody has been dressed
/// in, a fielder who is not in his bowler's kit, a batsman who is not in his partner's.
std::set<std::string> KitFaults() {
    std::set<std::string> faults;
    for (const Ref<Renderer>& shirt : FindAllByType<Renderer>()) {
        if (shirt->node->name == "Costume_LOD0" && KitOf(shirt->node->Parent()) == "Default")
            faults.insert(shirt->node->Parent()->Path() + " wears no side's kit");
    }
    const FielderController& fielding = *MatchManager::Instance->fielderController;
    const std::string bowlers = KitOf(fielding.bowler->node);
    std::vector<Ref<Fielder>> side = fielding.fielders;
    side.push_back(fielding.keeper);
    for (const Ref<Fielder>& fielder : side) {
        if (fielder->node->ActiveInHierarchy() && KitOf(fielder->node) != bowlers)
            faults.insert(fmt::format("{} in {}, his bowler in {}", fielder->node->Path(),
                                      KitOf(fielder->node), bowlers));
    }
    const BattingController& batting = *MatchManager::Instance->battingController;
    if (KitOf(batting.striker->node) != KitOf(batting.nonStriker->node))
        faults.insert(fmt::format("the striker in {}, his partner in {}",
                                  KitOf(batting.striker->node), KitOf(batting.nonStriker->node)));
    return faults;
}

class StagedBroadcast : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(StagedBroadcast, OpensByNamePlaysToItsEndAndGoesHome) {
    options.framesPerSecond = 30;
    // As the game's own `--scene` does: the stage opens before anybody has signed in.
    app::StartIn(GetParam(), options.game);
    ASSERT_EQ(options.game.firstScene, GetParam());
    // A new player, whose first lessons are due.
    SignIn(0);
    Drive("wait scene GameScene 90");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    ASSERT_TRUE(stage) << "the stage went before the match";
    // The player answers what a scene asks: the toss's call and choice, and the play after the
    // rain. The longest scenes are an over and its replay, and the ceremony's cup final.
    constexpr int kLongestSeconds = 240;
    // Each second of the scene, every figure in it is dressed as his side.
    std::set<std::string> kitFaults;
    for (int second = 0; second < kLongestSeconds && !stage->IsOver(); ++second) {
        Drive("tap if \"Heads\"\ntap if \"Bat\"\ntap if \"Play on\"\nwait 1");
        if (stage->HasBegun()) kitFaults.merge(KitFaults());
    }
    ASSERT_TRUE(stage->IsOver()) << GetParam() << " never ended";
    EXPECT_EQ(kitFaults, std::set<std::string>()) << GetParam();
    // The scoreboard names the side that the scenes name, the rain's, the exit's and the intro's.
    EXPECT_EQ(FindNode("OpponentPanel/Name", Inactive::Include)->Get<ui::Label>()->Text(),
              "AUSTRALIA");
    // Played for its own length: a scene that calls back at once has shown nothing.
    EXPECT_GT(stage->SecondsPlayed(), 2) << GetParam();
    EXPECT_TRUE(Shows("WATCH AGAIN") || Shows("NEXT"));
    Drive("tap \"Home\"\nwait scene MainScene_NFTMode 60");
    Step(2);
    EXPECT_FALSE(FindByType<BroadcastStage>(Inactive::Include)) << "the stage ends at home";
}

// The catch shown again plays the stroke's clip again, whose hit frame judged the held ball a
// miss once more: "BALL MISSED" came up on the HUD behind the stage's panel, with the sound of a
// wicket. A replayed clip judges nothing.
using StagedReplay = StagedTest;

TEST_F(StagedReplay, TheCatchShownAgainIsNotJudgedAgain) {
    OpenStaged("Staged/CatchReplay");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(RunUntil([&stage] { return stage->IsOver(); }, 240));
    const Ref<Node> word = FindNode("TimingWord", Inactive::Include);
    ASSERT_TRUE(word);
    // Four seconds under the panel, frame by frame.
    for (int frame = 0; frame < 4 * 70; ++frame) {
        Step();
        ASSERT_FALSE(word->ActiveInHierarchy()) << "at frame " << frame << " of the panel";
    }
}

// The intro took its ground from the older modes' stored choice, never made before a live
// match: "BANGALORE" under the sides, over the practice match in Chennai.
using StagedIntro = StagedTest;

// Its card said "INDIA v AUSTRALIA" over a scoreboard of the player against a bot's name, after
// a versus screen that named the bot, and then beside a flag drawn for the bot: the computer's
// side goes by its country and its flag all the way, as in a match of the single-player game.
TEST_F(StagedIntro, NamesTheGroundThatTheMatchIsPlayedOnAndTheSidesAsTheScoreboardDoes) {
    app::StartIn("Staged/MatchIntro", options.game);
    SignIn(0);
    Drive("wait scene " + std::string(scene_names::kMatchmaking) + " 90");
    Drive("wait text \"AUSTRALIA\" 60\nwait scene GameScene 90");
    Drive("wait node MatchIntro/Facts/MatchInfo 120");
    const auto text = [](std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    };
    EXPECT_EQ(text("MatchIntro/Facts/MatchInfo/Ground"), "CHENNAI");
    EXPECT_EQ(text("MatchInfo/Team1"), "INDIA");
    EXPECT_EQ(text("MatchInfo/Team2"), "AUSTRALIA");
    // The contest by the name that the venue's caption gives it, where "QUICK MATCH" stood over
    // the practice match.
    EXPECT_EQ(text("MatchInfo/Format"), "PRACTICE");
    EXPECT_EQ(text::Upper(VenueCaption::Contest(*SessionPot())), "PRACTICE");
    EXPECT_EQ(text("OpponentPanel/Name"), "AUSTRALIA");
    // Under Australia's flag, where a flag drawn for a bot stood beside the name.
    EXPECT_EQ(
        FindNode("OpponentPanel/Flag", Inactive::Include)->Get<ui::Image>()->GetSprite().Name(),
        "AUS");
}

// The opening pair's cards: a live duel's non-striker is a figure without a card, whose card came
// up first with no name, no country and " HAND BATSMAN" for three seconds, under a white tile
// where the side's flag would be.
using StagedOpeners = StagedTest;

TEST_F(StagedOpeners, EachCardNamesItsBatsmanAndShowsNoBlankFlag) {
    OpenStaged("Staged/BatsmenEntry");
    Drive("wait node PlayersEntryExit/Cards/Batsman 120");
    const auto text = [](std::string_view part) {
        return FindNode(fmt::format("PlayersEntryExit/Cards/Batsman/{}", part))
            ->Get<ui::Label>()
            ->Text();
    };
    const auto blankFlag = [] {
        const Ref<Node> flag = FindNode("PlayersEntryExit/Cards/Batsman/Flag", Inactive::Include);
        return flag->ActiveInHierarchy() && !flag->Get<ui::Image>()->GetSprite();
    };
    const std::string first = text("Name"), country = text("Country");
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(text("Style").starts_with(" "));
    EXPECT_FALSE(blankFlag());
    // Then the striker's own; both of the side that walks out in one kit, where the lent side's
    // Australian stood in for the partner, under India's flag.
    ASSERT_TRUE(RunUntil([&] { return text("Name") != first; }, 30));
    EXPECT_FALSE(text("Name").empty());
    EXPECT_FALSE(blankFlag());
    EXPECT_EQ(country, text("Country")) << first << " and " << text("Name");
}

// The bowler's show-off keeps to the camera that is live, which between two overs was the wide
// shot of the ground: the striker who takes his wicket in stood a few pixels tall in it.
using StagedShowOff = StagedTest;

// Between two overs the show-off kept to the live camera, the wide shot: the bowler was a few
// pixels tall, and then a close-up of the striker stood in for him. The bowler, seen close and
// whole in the middle of the picture, is the scene.
TEST_F(StagedShowOff, TheBowlerShowsOffCloseAndWholeInTheMiddleOfThePicture) {
    OpenStaged("Staged/BowlerShowOff");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    ASSERT_TRUE(RunUntil(
        [] { return FindNode("BowlerShowOff", Inactive::Include)->ActiveInHierarchy(); }, 120));
    // Of the frames of the scene, those in which he stands whole and at least a third of the
    // picture's height in its middle.
    int frames = 0, seen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            const Ref<Camera> camera = OnAirCamera();
            const Ref<Node> bowler = MatchManager::Instance->fielderController->bowler->node;
            const Vec3 head =
                           camera->WorldToViewportPoint(bowler->FindDescendant("Head")->Position()),
                       foot = camera->WorldToViewportPoint(
                           bowler->FindDescendant("LeftFoot")->Position());
            const bool inView = head.z > 0 && foot.z > 0 && head.y < 1 && foot.y > 0;
            const bool middle = std::abs(head.x - 0.5f) < 0.3f;
            if (inView && middle && head.y - foot.y > 0.33f) ++seen;
            return stage->IsOver();
        },
        60));
    EXPECT_GT(seen, frames * 2 / 3) << seen << " of " << frames << " frames";
}

// The new bowler's card: the stage plays at the first over's selection, where the bowler at his
// mark has no card of his own yet, and his came up empty over "ARM  BOWLER".
using StagedBowler = StagedTest;

TEST_F(StagedBowler, TheNewBowlersCardNamesHimAndHowHeBowls) {
    OpenStaged("Staged/BowlerIntro");
    Drive("wait node BowlerIntro/Card 120");
    const auto text = [](std::string_view part) {
        return FindNode(fmt::format("BowlerIntro/Card/{}", part))->Get<ui::Label>()->Text();
    };
    EXPECT_FALSE(text("Card/Name").empty());
    EXPECT_FALSE(text("Card/Strip/Style").starts_with(" ")) << text("Card/Strip/Style");
    EXPECT_FALSE(text::Contains(text("Card/Strip/Style"), "  ")) << text("Card/Strip/Style");
}

// The twelve scenes between balls, each in turn by Next: the captain's displeasure looked for a
// captain, whom a live duel's fielding side has none of, and ended at once on "Player not found!".
using StagedBetweenBalls = StagedTest;

TEST_F(StagedBetweenBalls, EachScenePlaysForItsOwnLength) {
    options.framesPerSecond = 30;
    OpenStaged("Staged/BetweenBalls");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    ASSERT_TRUE(stage);
    constexpr int kScenes = 12;
    // Every figure of each, the cheerleaders too, in a kit of his own side's or of his trade:
    // the bowler who was not happy stood in the kit that nobody had put on him.
    std::set<std::string> kitFaults;
    for (int scene = 0; scene < kScenes; ++scene) {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (stage->HasBegun()) kitFaults.merge(KitFaults());
                return stage->IsOver();
            },
            120))
            << "scene " << scene;
        EXPECT_GT(stage->SecondsPlayed(), 1) << "scene " << scene;
        if (scene + 1 < kScenes) Drive("tap \"Next\"");
    }
    EXPECT_EQ(kitFaults, std::set<std::string>());
}

// Every way of leaving the field showed "won by 6 wickets", the bowlers' win too: a side that
// bowls the other out wins by runs. Each line says who won, and how.
using StagedExit = StagedTest;

TEST_F(StagedExit, EachResultNamesTheWinnersAndAMarginTheyCanWinBy) {
    OpenStaged("Staged/PlayersExit");
    const auto result = [] {
        return FindNode("PlayersEntryExit/Cards/Result/Text", Inactive::Include)
            ->Get<ui::Label>()
            ->Text();
    };
    // Calmly, the batsmen won, the bowlers won: the staged match's user bats against the computer.
    const std::pair<const char*, const char*> expected[] = {
        {"INDIA", "WICKETS"}, {"INDIA", "WICKETS"}, {"AUSTRALIA", "RUNS"}};
    for (const auto& [winners, margin] : expected) {
        Drive("wait node PlayersEntryExit/Cards/Result 120");
        EXPECT_TRUE(text::Contains(text::Upper(result()), winners)) << result();
        EXPECT_TRUE(text::Contains(text::Upper(result()), margin)) << result();
        Drive("wait control \"Next\" 120\ntap \"Next\"");
    }
}

// The rain stopped play over a dry, sunny ground, and the covers came on only with the revised
// target: they are on the square, in the picture, while it rains, and are drawn off it under the
// revised target.
using StagedRain = StagedTest;

TEST_F(StagedRain, TheCoversAreOnThroughTheBreakAndComeOffUnderTheRevisedTarget) {
    OpenStaged("Staged/RainBreak");
    ASSERT_TRUE(RunUntil([] { return Shown("Rain/Break"); }, 240));
    RunFor(1);
    const RainDLS& revised = *FindByType<RainDLS>(Inactive::Include);
    ASSERT_TRUE(revised.Cover()) << "no covers in the rain";
    EXPECT_TRUE(InPicture(*OnAirCamera(), revised.Cover()->Position()));
    // And in sight through the wait, where the break's panel stood over them in the middle of
    // the picture, on a dim of 82%.
    const Vec3 square = OnAirCamera()->WorldToScreenPoint(revised.Cover()->Position());
    EXPECT_FALSE(ui::Rect::Of(FindNode("Rain/Break/Panel"))->Contains(Vec2(square)));
    EXPECT_LT(FindNode("Rain/Break/Dim")->Get<ui::Image>()->Alpha(), 0.5f);
    EXPECT_EQ(Drive("screen").find("overflowing"), std::string::npos);
    EXPECT_TRUE(Shown("Weather/Rain"));
    ASSERT_TRUE(RunUntil([] { return Shown("Rain/Revised"); }, 30));
    ASSERT_TRUE(revised.Cover());
    const Vec3 on = revised.Cover()->Position();
    EXPECT_TRUE(InPicture(*OnAirCamera(), on));
    RunFor(6);
    ASSERT_TRUE(revised.Cover());
    EXPECT_GT(math::Distance(revised.Cover()->Position(), on), 100) << "still on the square";
}

// The no-ball's replay is of the bowler's front foot at his crease, and the lens stood square on
// the non-striker's side: he stood between it and the foot. No frame of the replay has the
// non-striker in front of either of the bowler's feet.
using StagedNoBall = StagedTest;

TEST_F(StagedNoBall, NobodyStandsBetweenTheLensAndTheBowlersFeet) {
    OpenStaged("Staged/NoBallReplay");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    const Ref<Node> lens = FindNode("ReplayShots/FrontFoot", Inactive::Include);
    ASSERT_TRUE(RunUntil([&lens] { return lens->ActiveInHierarchy(); }, 240));
    int frames = 0, hidden = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<Camera> camera = OnAirCamera();
            if (!lens->ActiveInHierarchy() || !camera) return stage->IsOver();
            ++frames;
            const Ref<Node> bowler = MatchManager::Instance->bowlingController->bowler->node;
            const Ref<Node> partner = MatchManager::Instance->battingController->nonStriker->node;
            // The non-striker's outline in the picture, and how far he stands from the lens.
            Vec2 low(1e9f), high(-1e9f);
            float nearest = 1e9f;
            for (const char* bone :
                 {"Head", "Hips", "LeftFoot", "RightFoot", "LeftHand", "RightHand"}) {
                const Vec3 at =
                    camera->WorldToViewportPoint(partner->FindDescendant(bone)->Position());
                low = glm::min(low, Vec2(at)), high = glm::max(high, Vec2(at));
                nearest = std::min(nearest, at.z);
            }
            for (const char* foot : {"LeftFoot", "RightFoot"}) {
                const Vec3 at =
                    camera->WorldToViewportPoint(bowler->FindDescendant(foot)->Position());
                const bool behind = at.z > nearest && at.x > low.x && at.x < high.x &&
                                    at.y > low.y && at.y < high.y;
                if (behind) ++hidden;
            }
            return stage->IsOver();
        },
        60));
    EXPECT_GT(frames, 0);
    EXPECT_EQ(hidden, 0) << "of " << frames << " frames";
}

/// The balls of an over, bowled once.
constexpr int kOneOver = 6;

/// The boundaries of the over that the stage shows, in turn, and the wickets of the match.
std::pair<std::vector<int>, int> TheOver() {
    std::vector<int> boundaries;
    for (const StrikeController::StrikeInfo& stroke :
         MatchManager::Instance->battingController->strikeController->strikeInfos) {
        if (stroke.runs == 4 || stroke.runs == 6) boundaries.push_back(stroke.runs);
    }
    return {boundaries, MatchManager::Instance->scoreController->Wickets()};
}

/// The third and fourth balls of the wagon wheel's over, 0 to 5, are its four and its six.
constexpr int kTheFour = 2, kTheSix = 3;

class StagedWagonWheel : public StagedTest {
protected:
    /// Until the over's four is on its way, the field set for it.
    [[nodiscard]] bool AwaitTheFour() {
        OpenStaged("Staged/WagonWheel");
        return RunUntil(
            [] {
                return staging::BallsClosed() == kTheFour &&
                       MatchManager::Instance->CurrentState() == BallState::BallDelivered;
            },
            240);
    }
};

// The wagon wheel's over drew no four: the stroke rigged for one ran along the ground to an
// out-fielder, who cut it off for three. Here one stands in its way at the rope, as the field of
// another game had him.
TEST_F(StagedWagonWheel, ItsOverHasAFourAndASixWhereverTheOutfieldStands) {
    // The scene's four is played at 240 degrees (180 is straight back), which reaches the rope at
    // about 258 degrees from the striker.
    constexpr float kFourReachesTheRope = 258, kDeep = 700;
    ASSERT_TRUE(AwaitTheFour());
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    FieldingManager& fielding = *FieldingManager::_instance;
    const auto deep = std::ranges::find_if(fielding.allFielders, [](const auto& fielder) {
        return !fielder->isBowler && fielder->IsFielderOutFielder();
    });
    ASSERT_NE(deep, fielding.allFielders.end());
    const float radians = glm::radians(kFourReachesTheRope);
    (*deep)->node->SetPosition(ground::Flat(fielding.batsman->Position()) +
                               Vec3(std::sin(radians), 0, std::cos(radians)) * kDeep);
    ASSERT_TRUE(RunUntil([&stage] { return stage->HasBegun(); }, 240));
    std::vector<int> runs;
    for (const StrikeController::StrikeInfo& stroke :
         MatchManager::Instance->battingController->strikeController->strikeInfos)
        runs.push_back(stroke.runs);
    EXPECT_NE(std::ranges::find(runs, 4), runs.end()) << testing::PrintToString(runs);
    EXPECT_NE(std::ranges::find(runs, 6), runs.end()) << testing::PrintToString(runs);
    // In the over bowled first, not in one bowled again after it.
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), kOneOver);
}

// With three men on the rope (the set called Sweepers) the stroke was turned till the rope was
// clear for 20 degrees either side of it, where the striker's bat sends a ball up to 24 off its
// line: the four went 22 off it, to the man at deep square, who cut it off for three. Wherever in
// the bat's fan it goes now, no out-fielder reaches it, and the over goes as it names.
TEST_F(StagedWagonWheel, ItsFourPassesTheSweepersWhereverTheBatSendsIt) {
    constexpr float kFoursAngle = 240, kLookedAlong = 0.25f;
    ASSERT_TRUE(AwaitTheFour());
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    FieldingManager& fielding = *FieldingManager::_instance;
    const auto& sets = fielding.GetAllFieldingProfiles();
    const auto sweepers =
        std::ranges::find_if(sets, [](const auto& set) { return set->node->name == "Sweepers"; });
    ASSERT_NE(sweepers, sets.end());
    int placed = 0;
    for (const auto& fielder : fielding.allFielders) {
        if (!fielder->isBowler)
            fielder->node->SetPosition((*sweepers)->GetFielderPosition(placed++, fielder.Get()));
    }
    const BattingController& batting = *MatchManager::Instance->battingController;
    const float towards = staging::ClearOfTheOutfield(kFoursAngle);
    const float halfFan = batting.battingJoystickController->Spread() / 2;
    std::vector<float> reached;
    for (float across = -halfFan; across <= halfFan; across += kLookedAlong) {
        for (const Vec3& end : batting.strikeController->PathEnds(
                 BallpathType::Four, BallShotType::Stroke, towards + across)) {
            if (fielding.GetNearestOutFielderInAngle(end)) reached.push_back(towards + across);
        }
    }
    EXPECT_THAT(reached, testing::IsEmpty()) << "played towards " << towards;
    ASSERT_TRUE(RunUntil([&stage] { return stage->HasBegun(); }, 240));
    EXPECT_EQ(TheOver(), std::pair(std::vector{4, 6}, 0));
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), kOneOver);
}

/// The lengths of a machine's frames in turn, in seconds, and the seed of the match's chance.
struct Frames {
    const char* name;
    std::vector<float> lengths;
    uint64_t seed = 1;
};

void PrintTo(const Frames& frames, std::ostream* out) {
    *out << frames.name;
}

class StagedOverFrames : public StagedTest, public testing::WithParamInterface<Frames> {};

// At a heavy load the wagon wheel's over went 0, 1, out, 0, 0, 0, and the scene, with no boundary
// to draw, ended at once: a slow frame carried the ball past the bat between two looks. Its over
// goes as it names at any frame rate, even or not, and through stalls, the first time it is
// bowled; and so it does at the draws of the match's chance (the seeds of the rows that say so)
// where the field and the bat took the four to an out-fielder, who cut it off for three.
TEST_P(StagedOverFrames, TheOverGoesAsItNames) {
    options.frameLengths = GetParam().lengths;
    options.game.seed = GetParam().seed;
    OpenStaged("Staged/WagonWheel");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    // Seconds of the machine's frames, which a stall counts as more than the match moves on.
    constexpr float kLimit = 900;
    ASSERT_TRUE(RunUntil([&stage] { return stage->HasBegun(); }, kLimit));
    EXPECT_EQ(TheOver(), std::pair(std::vector{4, 6}, 0));
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), kOneOver);
    ASSERT_TRUE(RunUntil([&stage] { return stage->IsOver(); }, 60));
    EXPECT_GT(stage->SecondsPlayed(), 2);
    // The match goes on at the wall's pace once the ball is struck.
    EXPECT_EQ(Time::LongestFrame(), Time::kLongestFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, StagedOverFrames,
    testing::Values(
        Frames{"Fifth", {0.2f}}, Frames{"Third", {0.33f}}, Frames{"Slower", {0.4f}},
        Frames{"Uneven", {0.05f, 0.3f}}, Frames{"Irregular", {0.12f, 0.27f, 0.4f, 0.18f}},
        Frames{"Stalls", {0.016f, 0.016f, 0.016f, 0.016f, 0.016f, 0.016f, 1.5f}},
        Frames{"FifthFourCutOff", {0.2f}, 56}, Frames{"ThirdFourCutOff", {0.33f}, 94},
        Frames{"SlowerFourCutOff", {0.4f}, 94}, Frames{"UnevenFourCutOff", {0.05f, 0.3f}, 56},
        Frames{"IrregularFourCutOff", {0.12f, 0.27f, 0.4f, 0.18f}, 56},
        Frames{"StallsFourCutOff", {0.016f, 0.016f, 0.016f, 0.016f, 0.016f, 0.016f, 1.5f}, 56}),
    [](const testing::TestParamInfo<Frames>& info) { return info.param.name; });

/// Each frame while a ball of the over at one of `balls` (0 to 5) is on its way, the odds give its
/// stroke nothing; in the first over alone, or in every over.
auto NothingFor(std::vector<int> balls, bool everyOver) {
    return [balls = std::move(balls), everyOver] {
        const int closed = staging::BallsClosed();
        const bool rigged = everyOver || closed < kOneOver;
        if (rigged && MatchManager::Instance->CurrentState() == BallState::BallDelivered &&
            std::ranges::find(balls, closed % kOneOver) != balls.end())
            staging::RigOdds(0);
    };
}

using StagedWagonWheelAgain = StagedTest;

// Once in nine windows the over went 0, 1, 3, 6, 0, 0, and the wheel showed a six alone under the
// panel's "NO FOUR OR SIX THIS OVER"; a stroke that the odds' draw of 0 makes a catch, whatever
// they were rigged to, has the same end. An over that goes another way is bowled again, and the
// wheel shows the one that goes as it names.
TEST_F(StagedWagonWheelAgain, AnOverWithoutItsSixIsBowledAgain) {
    OpenStaged("Staged/WagonWheel");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    const auto rig = NothingFor({kTheSix}, false);
    ASSERT_TRUE(RunUntil(
        [&stage, &rig] {
            rig();
            return stage->HasBegun();
        },
        480));
    EXPECT_EQ(TheOver().first, (std::vector{4, 6}));
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), 2 * kOneOver);
    ASSERT_TRUE(RunUntil([&stage] { return stage->IsOver(); }, 60));
    EXPECT_EQ(FindNode("Broadcast/Canvas/Panel/Heading")->Get<ui::Label>()->Text(),
              "THE WAGON WHEEL");
}

struct Astray {
    const char* name;
    std::vector<int> balls;
    std::vector<int> struck;
    const char* heading;
};

void PrintTo(const Astray& astray, std::ostream* out) {
    *out << astray.name;
}

class StagedWagonWheelAstray : public StagedTest, public testing::WithParamInterface<Astray> {};

// Should every over that the stage may bowl go another way, the panel names what the wheel lacks,
// where it said "NO FOUR OR SIX THIS OVER" over a six.
TEST_P(StagedWagonWheelAstray, ThePanelNamesWhatTheOverLacks) {
    OpenStaged("Staged/WagonWheel");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    const auto rig = NothingFor(GetParam().balls, true);
    ASSERT_TRUE(RunUntil(
        [&stage, &rig] {
            rig();
            return stage->IsOver();
        },
        720));
    EXPECT_EQ(TheOver().first, GetParam().struck);
    EXPECT_EQ(FindNode("Broadcast/Canvas/Panel/Heading")->Get<ui::Label>()->Text(),
              GetParam().heading);
    EXPECT_EQ(Drive("screen").find("overflowing"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Overs, StagedWagonWheelAstray,
    testing::Values(
        Astray{"NoFour", {kTheFour}, {6}, "THE WAGON WHEEL: NO FOUR THIS OVER"},
        Astray{"NoSix", {kTheSix}, {4}, "THE WAGON WHEEL: NO SIX THIS OVER"},
        Astray{"Neither", {kTheFour, kTheSix}, {}, "THE WAGON WHEEL: NO FOUR OR SIX THIS OVER"}),
    [](const testing::TestParamInfo<Astray>& info) { return info.param.name; });

// The bowler's card beside the duel's plate showed OLIVER BRACKWELL in the red and navy of his own
// card, England's, while he bowled for the computer's side in Australia's kit: a card that the
// practice match lends to a side shows its man in the kit that he wears on the field.
using StagedBowlersCard = StagedTest;

TEST_F(StagedBowlersCard, ShowsHimInTheKitThatHeBowlsIn) {
    OpenStaged("Staged/HawkEye");
    const Ref<Node> card = FindNode("OpponentBowler", Inactive::Include);
    ASSERT_TRUE(RunUntil(
        [&card] {
            return card->ActiveInHierarchy() &&
                   MatchManager::Instance->CurrentState() == BallState::BallDelivered;
        },
        240));
    const std::string kit = KitOf(MatchManager::Instance->bowlingController->bowler->node);
    const std::string portrait =
        FindNode("OpponentBowler/Portrait")->Get<ui::Image>()->GetSprite().Path();
    EXPECT_EQ(kit, "AUS");
    EXPECT_TRUE(text::Contains(portrait, "/Kits/" + kit + "/")) << portrait;
}

// The bowler picker's card of the batsman bowled to showed CALLUM THORLEY in the red and navy of
// his own card while he batted for the computer's side in Australia's kit.
TEST_F(StagedBowlersCard, ThePickerShowsTheirBatsmanInTheKitThatHeBatsIn) {
    OpenStaged("Staged/HawkEye");
    Ref<Node> theirs;
    ASSERT_TRUE(RunUntil(
        [&theirs] {
            theirs = FindNode("BowlerSelection/Theirs");
            return theirs && theirs->ActiveInHierarchy();
        },
        240));
    const std::string kit =
        MatchManager::Instance->xmlGamePlayers->OpponentTeam.players->front().jersey;
    const std::string portrait =
        theirs->FindDescendant("Portrait")->Get<ui::Image>()->GetSprite().Path();
    EXPECT_EQ(kit, "AUS");
    EXPECT_TRUE(text::Contains(portrait, "/Kits/" + kit + "/")) << portrait;
}

/// The portrait on a card of the match shows its man in `kit`: his card's own where that is his
/// card's kit, else the one drawn of him in it.
testing::AssertionResult ShowsHimIn(const Ref<Node>& card, const std::string& kit) {
    const auto& controller = *card->Get<GameScenePlayerCard_UiController>();
    const PlayerCard& man = *controller.m_UserPlayerCard.playerCard;
    const std::string portrait =
        card->FindDescendant("Portrait")->Get<ui::Image>()->GetSprite().Path();
    const std::string expected =
        man.jersey == kit ? "/Unlocked/" + man.unique_id : "/Kits/" + kit + "/" + man.unique_id;
    if (portrait.ends_with(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << man.name << " of " << man.jersey << " on " << portrait << ", not in " << kit;
}

// OLIVER BRACKWELL was at once YOUR BOWLER in the picker and the computer's bowler beside the
// scoreboard: the practice match lent the same three bowlers to both sides. Each side's men are its
// own, and the user's, on the picker's cards, stand in India's kit.
TEST_F(StagedBowlersCard, EachSideFieldsMenOfItsOwnInItsKit) {
    OpenStaged("Staged/HawkEye");
    ASSERT_TRUE(RunUntil([] { return Shown("BowlerSelection"); }, 240));
    const Ref<Node> picker = FindNode("BowlerSelection", Inactive::Include);
    EXPECT_TRUE(ShowsHimIn(picker->Find("Mine/Card"), "IND"));
    const std::vector<Ref<Node>> rows = picker->FindDescendant("Bowlers")->Children();
    EXPECT_EQ(rows.size(), 3u);
    for (const Ref<Node>& row : rows) EXPECT_TRUE(ShowsHimIn(row->Find("Card"), "IND"));

    const XMLGamePlayers& sides = *MatchManager::Instance->xmlGamePlayers;
    std::set<std::string> ours;
    for (const MatchPlayer& player : *sides.MyTeam.players) ours.insert(player.unique_id);
    for (const MatchPlayer& player : *sides.OpponentTeam.players)
        EXPECT_FALSE(ours.contains(player.unique_id)) << player.name << " plays for both sides";
}

INSTANTIATE_TEST_SUITE_P(Scenes, StagedBroadcast, testing::ValuesIn(BroadcastScenes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return text::Split(info.param, "/").back();
                         });

}  // namespace
}  // namespace game

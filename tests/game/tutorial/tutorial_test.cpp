#include <fstream>

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/text/text_layout.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/offline_modes/tutorial/tutorial_arrow_handler.h"
#include "game/offline_modes/tutorial/tutorial_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "support/game_test.h"
#include "support/screen_boxes.h"

namespace game {
namespace {

using screen_boxes::Draws;
using screen_boxes::InkOf;

/// What a page is about, besides the things that it lifts above the dark: these the coach must
/// leave clear. A tile is kept clear whole; of a panel, every text and every control on it.
struct Subject {
    std::string_view page;
    std::vector<std::string_view> tiles, panels;
};

/// The squad's four seats, and the offer of a kit bag: two pages each speak of them.
const std::vector<std::string_view> kSeats{"Places/Batsman/Seat", "Places/Bowler1/Seat",
                                           "Places/Bowler2/Seat", "Places/Bowler3/Seat"},
    kBagOffer{"Offer/Contents", "Offer/Timer", "Stand/Bag", "Stand/Label"};

/// With the seats, the team's strength and its double runs below them.
const std::vector<std::string_view> kSquad{"Places/Batsman/Seat", "Places/Bowler1/Seat",
                                           "Places/Bowler2/Seat", "Places/Bowler3/Seat",
                                           "Team/Strength",       "Team/PowerUps"};

const std::vector<Subject> kSubjects{
    {"four slots", kSquad, {"Team/Places"}},
    {"Now that your squad is set", kSquad, {"Team/Places"}},
    {"return to the home",
     {"Sheet/Body/Innings", "Won/Coins", "Won/Bag", "Gains/Xp", "Gains/Rating",
      "Stage/ScoresPlace/Scores"},
     {"Stage/Verdict"}},
    {"you receive a kit bag", {"KitbagSlots/Slot1"}},
    {"Press the kit bag", kBagOffer, {"KitbagDetails/Popup"}},
    {"skip the timer", kBagOffer, {"KitbagDetails/Popup"}},
};

/// Where an element's words are drawn on the screen; empty for one that is not a label, or whose
/// words are blank or faded out.
ui::Box WordsOf(const ui::Element& element) {
    const auto* label = dynamic_cast<const ui::Label*>(element.graphic);
    if (!label || label->Alpha() * element.appearance.tint.a <= 0.05f ||
        text::Trim(label->PlainText()).empty())
        return {};
    return InkOf(element.widget->node).Intersection(element.appearance.clip);
}

/// What the coach, his box or his figure, stands over on the page shown now.
std::vector<std::string> UnderTheCoach(std::string_view page) {
    const Ref<Node> box = FindNode("Tutorial/Coach/Box"), coach = FindNode("Tutorial/Coach/Figure");
    if (!coach || !coach->ActiveInHierarchy()) return {};
    std::vector<std::string> covered;
    const auto check = [&](const ui::Box& area, const std::string& what) {
        if (area.IsEmpty()) return;
        if (box->ActiveInHierarchy() && ui::Rect::Of(box)->ScreenBox().Overlaps(area))
            covered.push_back("the box covers " + what);
        if (Draws(coach, area)) covered.push_back("the coach covers " + what);
    };
    for (const Ref<Node>& picture : FindNode("Tutorial/Pictures")->Children())
        check(ui::Rect::Of(picture)->ScreenBox(), "what the page lifts, " + picture->name);
    // The skip button waits clear of the box, and of every control and word of the screen below;
    // over a popup, of the popup's.
    const Ref<Node> skip = FindNode("Tutorial/Skip"), tutorial = FindNode("Tutorial"),
                    popup = FindNode("KitbagDetails/Popup");
    if (skip && skip->ActiveInHierarchy()) {
        const ui::Box skipBox = ui::Rect::Of(skip)->ScreenBox();
        if (box->ActiveInHierarchy() && skipBox.Overlaps(ui::Rect::Of(box)->ScreenBox()))
            covered.push_back("the skip button covers the box");
        std::vector<ui::Element> below = ui::CollectElements();
        std::erase_if(below, [&](const ui::Element& element) {
            return element.widget->node->IsInside(*tutorial);
        });
        // Those drawn over the last panel that hides the whole screen.
        for (const ui::Element& element :
             std::span(below).subspan(ui::FindCover(below).value_or(0))) {
            const Ref<Node> node = element.widget->node;
            if (popup && !node->IsInside(*popup)) continue;
            if (element.TakesTouches() && node->Get<ui::Control>() &&
                skipBox.Overlaps(element.VisibleBox()))
                covered.push_back("the skip button covers " + node->Path());
            const ui::Box words = WordsOf(element);
            if (!words.IsEmpty() && skipBox.Overlaps(words))
                covered.push_back("the skip button covers the words of " + node->Path());
        }
    }

    const auto subject = std::ranges::find_if(
        kSubjects, [&](const Subject& subject) { return text::Contains(page, subject.page); });
    if (subject == kSubjects.end()) return covered;
    for (const std::string_view tile : subject->tiles) {
        const Ref<Node> node = FindNode(std::string(tile));
        EXPECT_TRUE(node) << tile;
        if (node) check(ui::Rect::Of(node)->ScreenBox(), std::string(tile));
    }
    for (const std::string_view panel : subject->panels) {
        const Ref<Node> root = FindNode(std::string(panel));
        EXPECT_TRUE(root) << panel;
        for (const ui::Element& element : ui::CollectElements()) {
            const Ref<Node> node = element.widget->node;
            if (!root || !node->IsInside(*root)) continue;
            if (dynamic_cast<const ui::Label*>(element.graphic)) {
                check(WordsOf(element), node->Path());
            } else if (element.TakesTouches() && node->Get<ui::Control>()) {
                check(element.VisibleBox(), node->Path());
            }
        }
    }
    return covered;
}

/// What the hand stands over on the page shown now. It lies beside the first thing that the page
/// lifts, and over the middle of no other control, over no words and over nothing else that the
/// page talks about: over any of those it would seem to point at it.
std::vector<std::string> UnderTheHand(std::string_view page) {
    const Ref<Node> hand = FindNode("Tutorial/Arrow"), pictures = FindNode("Tutorial/Pictures"),
                    tutorial = FindNode("Tutorial"), popup = FindNode("KitbagDetails/Popup");
    if (!hand || !hand->ActiveInHierarchy() || pictures->Children().empty()) return {};
    const ui::Box target = ui::Rect::Of(pictures->Children().front())->ScreenBox();
    std::vector<std::string> covered;
    std::vector<ui::Element> below = ui::CollectElements();
    std::erase_if(below, [&](const ui::Element& element) {
        return element.widget->node->IsInside(*tutorial);
    });
    for (const ui::Element& element : std::span(below).subspan(ui::FindCover(below).value_or(0))) {
        const Ref<Node> node = element.widget->node;
        const Vec2 middle = element.VisibleBox().Center();
        if ((popup && !node->IsInside(*popup)) || target.Contains(middle)) continue;
        if (element.TakesTouches() && node->Get<ui::Control>() &&
            Draws(hand, {middle - Vec2(4), middle + Vec2(4)}))
            covered.push_back("the hand points at " + node->Path());
        // The words of a control that can't be pressed, a locked stadium's, may lie under its
        // bounce: they are not what it asks for. Over its middle the control would seem to be.
        const Ref<ui::Control> owner = node->GetInParent<ui::Control>();
        const ui::Box words = WordsOf(element);
        if (!words.IsEmpty() && Draws(hand, words) && (!owner || owner->Interactable()))
            covered.push_back("the hand covers the words of " + node->Path());
    }
    // Over the skip button, anywhere in its bounce, it would seem to say "skip".
    if (const Ref<Node> skip = FindNode("Tutorial/Skip");
        skip && skip->ActiveInHierarchy() &&
        hand->Get<TutorialArrowHandler>()->Reach().Overlaps(ui::Rect::Of(skip)->ScreenBox()))
        covered.push_back("the hand's bounce reaches the skip button");
    const auto subject = std::ranges::find_if(
        kSubjects, [&](const Subject& subject) { return text::Contains(page, subject.page); });
    for (const std::string_view tile :
         subject == kSubjects.end() ? std::vector<std::string_view>() : subject->tiles) {
        const Ref<Node> node = FindNode(std::string(tile));
        if (!node) continue;
        const ui::Box area = ui::Rect::Of(node)->ScreenBox();
        if (!target.Contains(area.Center()) && Draws(hand, area))
            covered.push_back("the hand covers " + std::string(tile));
    }
    return covered;
}

/// Each case plays the tutorial's own flow up to one of the coach's lines.
class TutorialTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void PlayUpTo(std::string_view said) {
        SignIn(0);
        std::ifstream flow(TestsFolder() / "flows/tutorial.drive");
        for (std::string line; std::getline(flow, line);) {
            if (!line.starts_with("include")) Drive(line);
            if (line.starts_with("wait text") && text::Contains(line, said)) return;
        }
        FAIL() << "the flow never waits for " << said;
    }
    /// On the page shown now: first at the shape it came up at, and then at the three shapes of
    /// screen, into which it changes under the page.
    void ExpectTheCoachClear(std::string_view page) {
        const int width = Screen::Width(), height = Screen::Height();
        for (const auto [shapeWidth, shapeHeight] :
             {std::pair{width, height}, {1680, 720}, {1280, 720}, {1024, 768}}) {
            Screen::Resize(shapeWidth, shapeHeight);
            Drive("wait 0.3");
            std::vector<std::string> covered = UnderTheCoach(page);
            std::ranges::copy(UnderTheHand(page), std::back_inserter(covered));
            for (const std::string& each : covered)
                ADD_FAILURE() << page << " at " << shapeWidth << "x" << shapeHeight << ": " << each;
        }
        Screen::Resize(width, height);
        Drive("wait 0.3");
    }
    void ExpectAUsableHome() {
        DriveFile("steps/settle_home.drive");
        EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
        Drive("tap FreeSide/MyTeam\nwait control \"Play\"");
    }
};

TEST_P(TutorialTest, QuittingLeavesAUsableGame) {
    PlayUpTo(GetParam());
    Drive("restart\nwait scene MainScene_NFTMode 60");
    ExpectAUsableHome();
}

TEST_P(TutorialTest, SkippingEndsItAndRestoresTheClock) {
    PlayUpTo(GetParam());
    Drive("tap Tutorial/Skip\nwait 3");
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
    EXPECT_FALSE(IsSet(ConversionCheckPoint::IsTutorialEnabled));
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_TRUE(FindNode("Tutorial/Pictures")->Children().empty());

    // Skipped is skipped: the coach does not come back at the next start, match or no match.
    Drive("restart\nwait scene MainScene_NFTMode 60\nwait 3");
    EXPECT_FALSE(IsSet(ConversionCheckPoint::IsTutorialEnabled));
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
}

INSTANTIATE_TEST_SUITE_P(AtEachCheckpoint, TutorialTest,
                         testing::Values("four slots", "Select the stadium", "direction wheel",
                                         "return to the home", "Press the kit bag",
                                         "skip the timer", "daily rewards"));

// Every page says what to do, and none asks for gems that the newcomer does not have: after the
// timer starts he is told where it runs, and without the price of the bag the lesson on gems only
// tells of them and goes on to the home screen's last lesson.
TEST_F(TutorialTest, TheLessonOnGemsNeverAsksForMoreThanTheWalletHolds) {
    PlayUpTo("Press the kit bag");
    Drive("account gems 3");
    DataBankManager::Instance()->UpdateGems(3);
    Drive(
        "tap Tutorial/Target\nwait text \"Your kit bag is unlocking\"\nwait control "
        "Tutorial/Target");
    Drive("tap Tutorial/Target\nwait text \"once you have them\"\nwait 1");
    ExpectTheCoachClear("skip the timer");
    EXPECT_FALSE(drive::sight::ControlName{"Tutorial/Target"}.Find());
    EXPECT_TRUE(drive::sight::ControlName{"Tutorial/Anywhere"}.Find());
    Drive("tap Tutorial/Anywhere\nwait text \"claim your daily rewards\"");
    EXPECT_FALSE(FindNode("KitbagDetails/Popup", Inactive::Include)->ActiveInHierarchy());
    EXPECT_FALSE(Shows("NOTICE"));
    Drive("wallet");
    EXPECT_EQ(DataBankManager::Instance()->User().nonVrdWallet.gems, 3);
    EXPECT_TRUE(IsSet(ConversionCheckPoint::OpenByGems));
}

// Its bot is meant to lose, and does so whatever the newcomer makes, even below zero.
TEST_F(TutorialTest, TheGuidedMatchIsWonWithEveryBallLeftAndTheTutorialGoesOn) {
    PlayUpTo("The 2x button");
    Drive("tap Tutorial/Anywhere\nwait text \"return to the home\" 600\nwait 3");
    const MultiplayerGameManager& match = *MatchManager::Instance->mpGameManager;
    const int userRuns = MatchManager::Instance->scoreController->RunsTaken();
    EXPECT_LE(userRuns, 0);
    EXPECT_LT(match.opponentScoreVal, userRuns);
    EXPECT_TRUE(Shows("Victory"));
    // At every shape the coach and his box leave clear what the newcomer won and won by, and the
    // button that he is told to press: no letter of those under the box, and none under a pixel
    // that the coach's picture draws.
    AtEachShape([&](const std::string& shape) {
        const ui::Box box = ui::Rect::Of(FindNode("Tutorial/Coach/Box"))->ScreenBox();
        // His shoulders are wider than his cap: the picture is read the right way up.
        const Ref<Node> coach = FindNode("Tutorial/Coach/Figure");
        const ui::Box figure = ui::Rect::Of(coach)->ScreenBox();
        const auto speck = [&](Vec2 at) { return ui::Box{figure.At(at), figure.At(at) + Vec2(3)}; };
        EXPECT_TRUE(Draws(coach, speck({0.25f, 0.03f})));
        EXPECT_FALSE(Draws(coach, speck({0.25f, 0.9f})));
        EXPECT_FALSE(box.Overlaps(ui::Rect::Of(FindNode("Buttons/Home"))->ScreenBox())) << shape;
        // The skip button stands clear of every tile of the result, of the coach's words and of
        // the button that he points at.
        const Ref<Node> skip = FindNode("Tutorial/Skip");
        ASSERT_TRUE(skip && skip->ActiveInHierarchy()) << shape;
        const ui::Box skipBox = ui::Rect::Of(skip)->ScreenBox();
        for (const char* tile : {"Won/Coins", "Won/Bag", "Gains/Xp", "Gains/Rating", "Innings",
                                 "Buttons/Home", "Tutorial/Coach/Box"}) {
            EXPECT_FALSE(skipBox.Overlaps(ui::Rect::Of(FindNode(tile))->ScreenBox()))
                << "the skip button covers " << tile << shape;
        }
        for (const char* shown : {"You/Score", "They/Score", "Runs/Text", "Wickets/Text",
                                  "Won/Coins/Text", "Won/Bag/Text", "Xp/Text", "Rating/Text"}) {
            const ui::Box ink = InkOf(FindNode(shown));
            EXPECT_FALSE(box.Overlaps(ink)) << "the box covers " << shown << shape;
            EXPECT_FALSE(Draws(coach, ink)) << "the coach covers " << shown << shape;
        }
    });
    Drive("tap Tutorial/Target\nwait text \"you receive a kit bag\" 60");
    EXPECT_TRUE(TutorialManager::Instance->IsTutorialRunning());
    // On the next page it is back in its own place, at the right edge.
    const ui::Box skip = ui::Rect::Of(FindNode("Tutorial/Skip"))->ScreenBox();
    EXPECT_GT(skip.min.x, Screen::Width() / 2.0f);
    EXPECT_GT(skip.min.y, Screen::Height() / 4.0f);
}

// After the lesson of the controls, ended by its last tap or by Skip, the over begins again as
// every over does: the bowler's introduction, and only then his run-up, so that the newcomer has
// a moment with the screen to himself before the first ball.
class LessonEndTest : public TutorialTest {};

TEST_P(LessonEndTest, TheFirstBallWaitsForTheBowlersIntroduction) {
    PlayUpTo("The 2x button");
    Drive(fmt::format("tap {}", GetParam()));
    const double ended = Time::Now();
    const MatchManager& match = *MatchManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return match.CurrentState() != BallState::Ready; }, 20));
    EXPECT_GT(Time::Now() - ended, 4) << "the first ball came too soon after the lesson";
    EXPECT_FALSE(TutorialManager::Instance->IsTutorialRunning());
}

INSTANTIATE_TEST_SUITE_P(Endings, LessonEndTest,
                         testing::Values("Tutorial/Anywhere", "Tutorial/Skip"));

// At every page of the first quarter of an hour, at the three shapes of screen: the coach never
// stands over what the page lifts for the newcomer to press, nor over what it talks about. Each
// case plays the whole flow at one shape, as a window of that shape does: the skip button and the
// coach find their places at it, and keep them when the screen changes shape under a page.
class CoachTest : public TutorialTest {};

TEST_P(CoachTest, TheCoachLeavesClearWhatEachPageIsAbout) {
    options.game.newcomerMatches = 0;
    Game();
    const std::string shape = GetParam();
    Screen::Resize(std::stoi(shape), std::stoi(shape.substr(shape.find('x') + 1)));
    DriveFile("steps/log_in.drive");
    std::ifstream flow(TestsFolder() / "flows/tutorial.drive");
    int pages = 0;
    for (std::string line; std::getline(flow, line);) {
        if (line.starts_with("include")) continue;
        Drive(line);
        if (!line.starts_with("wait text") && !line.starts_with("wait control Tutorial")) continue;
        ++pages;
        // Once the lifted pictures are up, after the longest wait of a page.
        Drive("wait 1.2");
        ExpectTheCoachClear(line);
    }
    EXPECT_GE(pages, 18);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, CoachTest,
                         testing::Values("1280x720", "1024x768", "1680x720"),
                         [](const auto& shape) { return std::string(shape.param); });

/// A target at twice its size, and the arrow beside it, on a canvas of screen pixels.
class ArrowTest : public GameTest {
protected:
    ArrowTest() {
        Drive("scene Kit/Widgets");  // In place of the start-up, which would replace the stage.
        Build(R"(<Node name="Stage"><Canvas/>
                   <Node name="Goal" size="200 100" scale="2"><Image/></Node>
                   <Node name="Pointer" size="50 60"><TutorialArrowHandler/></Node>
                 </Node>)");
        Step();
    }
    static Ref<TutorialArrowHandler> Arrow() {
        return FindNode("Stage/Pointer", Inactive::Include)->Get<TutorialArrowHandler>();
    }
    /// Where the arrow stands from the target's centre, in target sizes, and its turn.
    std::pair<Vec2, float> Stand(ArrowType type) {
        const Ref<Node> goal = FindNode("Stage/Goal");
        Arrow()->UpdateArrowPointer(type, goal);
        Game().Step(1);
        const ui::Box box = ui::Rect::Of(goal)->ScreenBox();
        const Ref<Node> arrow = Arrow()->node;
        return {(Vec2(arrow->Position()) - box.Center()) / box.Size(), arrow->LocalEulerAngles().z};
    }
};

TEST_F(ArrowTest, ItStandsEdgeToEdgeWithItsTargetAtTheTargetsScale) {
    const float scale = FindNode("Stage/Goal")->LocalScale().x;
    const Vec2 arrowInGoals = Vec2(50, 60) / Vec2(200, 100);
    // Bouncing away by up to 100 units of the arrow, at its scale, in target sizes.
    const Vec2 bounce = Vec2(100) / (Vec2(200, 100));
    const struct {
        ArrowType type;
        Vec2 side;
        float degrees;
    } cases[] = {{ArrowType::Left, {-1, 0}, 270},        {ArrowType::Top, {0, 1}, 180},
                 {ArrowType::Right, {1, 0}, 90},         {ArrowType::Bottom, {0, -1}, 0},
                 {ArrowType::TopLeft, {-1, 1}, 235},     {ArrowType::TopRight, {1, 1}, 135},
                 {ArrowType::BottomLeft, {-1, -1}, 305}, {ArrowType::BottomRight, {1, -1}, 45}};
    for (const auto& [type, side, degrees] : cases) {
        const auto [at, turn] = Stand(type);
        EXPECT_NEAR(turn, degrees, 0.01f);
        EXPECT_FLOAT_EQ(Arrow()->node->LocalScale().x, scale);
        for (int axis = 0; axis < 2; ++axis) {
            // How far out it stands on this axis: edge to edge, plus the bounce.
            const float out = at[axis] * side[axis], nearest = (1 + arrowInGoals[axis]) / 2;
            if (side[axis] == 0) {
                EXPECT_NEAR(at[axis], 0, 1e-3f) << int(type);
                continue;
            }
            EXPECT_GE(out, nearest - 1e-3f) << int(type);
            EXPECT_LE(out, nearest + bounce[axis] + 1e-3f) << int(type);
        }
    }
    Arrow()->UpdateArrowPointer(ArrowType::None, FindNode("Stage/Goal"));
    EXPECT_FALSE(Arrow()->node->ActiveSelf());
}

}  // namespace
}  // namespace game

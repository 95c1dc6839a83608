/*
 * Drives the match's run figures, result banner, bowler's card and timing bar, and reads back the
 * sprites, labels and boxes that result. Overlays enters a match before each test; its tests call
 * Show, let game time run and ask Picture what is visible. TimingBarPlace enters its own match
 * instead, because the control layout has to be stored first.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/overlays/screen_overlay.h"
#include "game/presentation/overlays/six_distance_caption.h"
#include "platform/storage/prefs.h"
#include "support/match_test.h"

namespace game {
namespace {

class Overlays : public MatchTest {
protected:
    void SetUp() override { EnterMatch(); }

    static void Show(int runs) {
        ScreenOverlay::Instance->ShowOverlay(ScreenOverlay::ScreenOverlayType::Numbers, runs,
                                             false);
    }
    /// The name of the picture there; empty when it is hidden.
    static std::string Picture(std::string_view path) {
        // Without Inactive::Include the search passes over hidden nodes, so a null result is an
        // expected answer here.
        const Ref<Node> node = FindNode(path);
        return node ? node->Get<ui::Image>()->GetSprite().Name() : "";
    }
};

TEST_F(Overlays, EveryScoreShowsItsOwnFigure) {
    for (const int runs : {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 6, 8, 12}) {
        Show(runs);
        EXPECT_EQ(Picture("Burst/Runs"), std::to_string(runs));
        // The same score goes through the second route, which draws in Flash instead of Burst.
        ScreenOverlay::Instance->StartTweeningOverlay({}, runs, runs < 0);
        EXPECT_EQ(Picture("Flash/Runs"), std::to_string(runs));
    }
    RunEffectsAnim::Instance->ShowRunsEffectsIn(RunEffectsAnim::kWicket);
    EXPECT_EQ(Picture("Burst/Runs"), "Out");

    // Ten is written as text in a plain label, not shown as a picture, and the label is gone four
    // seconds later.
    Show(10);
    EXPECT_EQ(FindNode("RunsOverlay/Plain")->Get<ui::Label>()->Text(), "10");
    RunFor(4);
    EXPECT_FALSE(FindNode("RunsOverlay/Plain"));
    // With this flag set, a new score must bring up no burst.
    ScreenOverlay::Instance->isMatchEnded = true;
    Show(4);
    EXPECT_EQ(Picture("Burst/Runs"), "");

    EXPECT_EQ(SixDistanceCaption::DrawDistance(50, 51), 72);
    EXPECT_EQ(SixDistanceCaption::DrawDistance(51, 52), 51);
}

TEST_F(Overlays, TheBannerClearsTheLastBallsBurst) {
    Build(R"(<Node><Canvas/><Node name="Tested" prefab="Match/ResultBanner"/></Node>)");
    Show(3);
    RunFor(2);
    // No frame runs between this call and the checks, so the burst must be hidden and the emblem
    // set within the call itself.
    FindNode("Tested")->Get<RunEffectsAnim>()->Start_Animation(true, 4, {});
    EXPECT_EQ(Picture("Burst/Runs"), "");
    EXPECT_EQ(Picture("Tested/Banner/Emblem"), "Victory");
}

// The bowler's card came in as "Now bowling" over an empty plate, and only then showed his name.
TEST_F(Overlays, TheBowlersCardBringsHisNameAsItComesIn) {
    // Built inactive, so the name can be set and the card's starting place read before its entry
    // begins.
    Build(R"(<Node><Canvas/><Node name="Tested" prefab="Match/Presentation/LowerThird"
                                  label="Now bowling" active="false"/></Node>)");
    const Ref<Node> card = FindNode("Tested/Card", Inactive::Include);
    const Ref<ui::Label> name = FindNode("Tested/Card/Name", Inactive::Include)->Get<ui::Label>();
    name->SetText("NIALL BELMORE");
    const float away = ui::Rect::Of(card)->AnchoredPosition().x;
    FindNode("Tested", Inactive::Include)->SetActive(true);
    // A quarter of a second catches the card on its way; the further 0.35 seconds below bring it
    // to rest, with the name fully opaque.
    RunFor(0.25f);
    const float x = ui::Rect::Of(card)->AnchoredPosition().x;
    ASSERT_GT(x, away) << "on its way in";
    EXPECT_GT(name->Alpha(), 0.3f) << "the name comes with the card, at " << x;
    RunFor(0.35f);
    EXPECT_EQ(name->Alpha(), 1) << "landed";
}

TEST_F(Overlays, NeitherAnEarlierBurstNorTheBannerTakesABurstAway) {
    Build(R"(<Node><Canvas/><Node name="Tested" prefab="Match/ResultBanner"/></Node>)");
    const Ref<Node> banner = FindNode("Tested");
    int callbacks = 0;
    // The times overlap on purpose. The banner gets 4.5 seconds, the first burst starts at 0 and
    // the second at 2. At 4 seconds the second burst and the banner must both still show; at 6
    // both are gone and the callback has run exactly once.
    banner->Get<RunEffectsAnim>()->Start_Animation(false, 4.5f, [&] { ++callbacks; });

    Show(1);
    RunFor(2);
    Show(4);
    RunFor(2);
    EXPECT_EQ(Picture("Burst/Runs"), "4");
    EXPECT_EQ(Picture("Tested/Banner/Emblem"), "Defeat");
    RunFor(2);
    EXPECT_EQ(Picture("Burst/Runs"), "");
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_EQ(callbacks, 1);
}

/// Where the timing bar lies with the stick on either side.
class TimingBarPlace : public MatchTest {
protected:
    static ui::Box On(std::string_view path) { return ui::Rect::Of(FindNode(path))->ScreenBox(); }

    void ExpectBesideTheStick(int controlLayout) {
        SignIn();
        // Stored before the match is entered, so that the match starts with this layout.
        platform::Prefs::SetInt("Key_ControlLayout", controlLayout);
        drive::EnterBotMatch(Game(), kStadium, 0);
        ASSERT_TRUE(RunToRunUp());
        const ui::Box bar = On("TimingBar");
        for (const char* button : {"StrokeButton", "LoftButton", "DoubleRunsButton"})
            EXPECT_FALSE(bar.Overlaps(On(button))) << button;
        const float middle = On("Hud").Center().x;
        // Both centres are compared with the middle of the Hud, so one check serves either layout:
        // bar and stick must fall on the same side.
        EXPECT_EQ(bar.Center().x < middle, On("ShotStick").Center().x < middle);
    }
};

TEST_F(TimingBarPlace, LiesOnTheSideOfTheStickAndClearOfTheShotButtonsOnTheRight) {
    ExpectBesideTheStick(1);
}

TEST_F(TimingBarPlace, LiesOnTheSideOfTheStickAndClearOfTheShotButtonsOnTheLeft) {
    // Layout 0 mirrors the case above, so a bar fixed to one side would fail one of the two tests.
    ExpectBesideTheStick(0);
}

}  // namespace
}  // namespace game

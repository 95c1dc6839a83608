// The small parts of the classic screens, each on a stage of its own.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/legacy/home/login_loading_timer.h"
#include "game/legacy/share/testing_helper.h"
#include "game/legacy/tournaments/tournament_info_manager.h"
#include "support/ui_test.h"

namespace game {
namespace {

using ComponentsTest = UiTest;

// The overlay is built inactive, so its count starts at SetActive and not while the canvas is
// built. Each run of 19.5 seconds stops just short of the limit.
TEST_F(ComponentsTest, TheLoadingOverlayTakesItselfAwayAfterTwentySeconds) {
    BuildCanvas(R"(<Node name="Loading" active="false"><LoginLoadingTimer/></Node>)");
    const Ref<Node> overlay = NodeAt("Loading");
    overlay->SetActive(true);
    RunFor(19.5f);
    EXPECT_TRUE(overlay->ActiveSelf());
    // Hidden early, it starts from twenty again the next time.
    overlay->SetActive(false);
    // Hiding alone already refills the time. Otherwise the second run would start with about 0.5 s
    // left and end early; refilled, 19.5 and 1 more make 20.5, past the limit.
    EXPECT_EQ(The<LoginLoadingTimer>()->timeLeft, LoginLoadingTimer::kSeconds);
    overlay->SetActive(true);
    RunFor(19.5f);
    EXPECT_TRUE(overlay->ActiveSelf());
    RunFor(1);
    EXPECT_FALSE(overlay->ActiveSelf());
}

// Next moves through three pages, index 0 to 2, and on the last one Play takes its place. The runs
// of 1.1 s let a move finish, since a press during it is dropped.
TEST_F(ComponentsTest, ANewcomersInformationEndsWithPlay) {
    BuildCanvas(R"(
        <Node name="Info" active="false">
          <TournamentInfoManager mainPanel="@Frame" infoPanels="@Frame/Pages/*" btnNext="@Next"
                                 btnPrev="@Prev" btnClose="@Close" btnPlay="@Play" isFirstTime="true"/>
          <Node name="Frame" size="800 600">
            <Node name="Pages"><Node name="One"/><Node name="Two"/><Node name="Three"/></Node>
          </Node>
          <Repeat each="Next Prev Close Play"><Node name="$item" size="100"><Button/></Node></Repeat>
        </Node>)");
    NodeAt("Info")->SetActive(true);
    const Ref<TournamentInfoManager> info = The<TournamentInfoManager>();
    // With isFirstTime set, the first page offers no Close; Prev has nothing to go back to, and
    // Play waits for the last page.
    EXPECT_FALSE(NodeAt("Close")->ActiveSelf());
    EXPECT_FALSE(NodeAt("Prev")->ActiveSelf());
    EXPECT_FALSE(NodeAt("Play")->ActiveSelf());
    info->NextPressed();
    info->NextPressed();  // Ignored while the pages move.
    EXPECT_EQ(info->currentInfoIndex, 1);
    RunFor(1.1f);
    info->NextPressed();
    RunFor(1.1f);
    EXPECT_EQ(info->currentInfoIndex, 2);
    EXPECT_FALSE(NodeAt("Next")->ActiveSelf());
    EXPECT_TRUE(NodeAt("Play")->ActiveSelf());
    // The last page must have arrived at x 0, not merely be the current index.
    EXPECT_NEAR(ui::Rect::Of(NodeAt("Three"))->AnchoredPosition().x, 0, 0.01f);
    // Closing takes a moment too, so the panel is checked only after 0.6 s.
    info->ClosePressed();
    RunFor(0.6f);
    EXPECT_FALSE(NodeAt("Info")->ActiveSelf());
    // Opened again, it starts from the first page.
    NodeAt("Info")->SetActive(true);
    EXPECT_EQ(info->currentInfoIndex, 0);
    EXPECT_TRUE(NodeAt("One")->ActiveSelf());
    EXPECT_FALSE(NodeAt("Two")->ActiveSelf());
}

TEST_F(ComponentsTest, TheTestersPanelStartsHiddenAndToggles) {
    BuildCanvas(R"(<Node name="Helper"><TestingHelper PanelTest="@Panel" RainText="@Text"/>
                     <Node name="Panel"/><Node name="Text"><Label/></Node></Node>)");
    // The markup leaves Panel active, so it is the helper that hides it.
    EXPECT_FALSE(NodeAt("Panel")->ActiveSelf());
    The<TestingHelper>()->ToggleTestPanel();
    EXPECT_TRUE(NodeAt("Panel")->ActiveSelf());
    The<TestingHelper>()->ShowTesText("Rain stopped");
    EXPECT_EQ(NodeAt("Text")->Get<ui::Label>()->Text(), "Rain stopped");
}

}  // namespace
}  // namespace game

/*
 * Checks how loading bars carry progress from one panel to the next. Two panels stand for two
 * scenes: switching straight from one to the other continues the same loading, while a pause with
 * both turned off makes the next panel start afresh.
 */
#include "engine/ui/slider.h"
#include "game/session/auth/scene_loading_panel.h"
#include "support/world_test.h"

namespace game {
namespace {

using LoadingPanelTest = WorldTest;

float Shown(std::string_view panel) {
    // The panels start turned off, so the search has to include inactive nodes.
    return FindNode(std::string(panel) + "/Bar", Inactive::Include)->Get<ui::Slider>()->Value();
}

// One loading is often seen through two scenes, each with its own bar.
TEST_F(LoadingPanelTest, ABarTakesUpWhereTheOneBeforeLeftOffButANewLoadingStartsAtNothing) {
    Build(R"(<Node><Canvas/>
      <Repeat each="First Second">
        <Node name="$item" active="false">
          <SceneLoadingPanel bg="@Bar" loadingBarSlider="@Bar" _loadingPercentageText="@Percent"
                             _tipsText="@Tip"/>
          <Node name="Bar"><Slider/></Node>
          <Repeat each="Percent Tip"><Node name="$item"><Label/></Node></Repeat>
        </Node>
      </Repeat></Node>)");
    const Ref<Node> first = FindNode("First", Inactive::Include),
                    second = FindNode("Second", Inactive::Include);
    first->SetActive(true);
    RunFor(12);
    const float left = Shown("First");
    EXPECT_GT(left, 0.3f);
    first->SetActive(false);
    second->SetActive(true);
    // One step is enough to show where the second bar starts, before it could have climbed there
    // by itself.
    Step();
    EXPECT_GE(Shown("Second"), left);

    second->SetActive(false);
    // Two seconds without a panel end the loading, so the value kept from before no longer counts.
    RunFor(2);
    first->SetActive(true);
    Step();
    EXPECT_LT(Shown("First"), 0.05f);
}

}  // namespace
}  // namespace game

// The buttons of the ball variations, as a user who bowls meets them.

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/bowling/bowling_option.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "support/world_test.h"

namespace game {
namespace {

// Builds a selector that starts inactive, with an inactive template from which the option buttons
// are made. The side holder lies outside the selector, so its state shows separately whether the
// selector switches it on.
class VariationSelector : public WorldTest {
protected:
    VariationSelector() {
        // The icon table has a single row, for RightArm_Fast_OutSwing. Any other variation
        // therefore comes without a picture, which the first test relies on.
        Build(R"(<Node name="Selector" active="false">
                   <BowlingOptionSelector holder="@." bowlingOptionPrefab="@Template" optionsHolder="@Choices"
                                          fieldingProfileSelector="none" bowlingSideHolder="@Sides"
                                          leftBowlingSide="none" rightBowlingSide="none">
                     <icons><Row option="RightArm_Fast_OutSwing" icon="UI/Icons/Ball"/></icons>
                   </BowlingOptionSelector>
                   <Node name="Choices"/>
                   <Node name="Template" active="false">
                     <BowlingOption image="@Icon" label="@Text"/>
                     <Node name="Icon"><Image/></Node><Node name="Text"><Label/></Node>
                   </Node>
                 </Node>
                 <Node name="Sides" active="false"/>)");
        selector = The<BowlingOptionSelector>();
    }

    Ref<BowlingOptionSelector> selector;
    // Collects what the callback reports, in the order of the taps.
    std::vector<BallVariation> chosen;
};

TEST_F(VariationSelector, ItMakesAButtonForEachVariationInOrderAndReportsTheTap) {
    using enum BallVariation;
    // Before any button is made, a reset only drops the callback.
    selector->RegisterCallback([this](BallVariation option) { chosen.push_back(option); });
    // There is nothing to remove yet, so this covers a reset of an empty selector. The selection
    // that follows must not reach the callback registered above.
    selector->Reset();
    selector->OptionSelected(RightArm_Fast_Straight);
    EXPECT_TRUE(chosen.empty());
    selector->AddOptions({RightArm_Fast_Straight, RightArm_Fast_OutSwing});
    // The reset dropped the first callback, so it has to be registered again before a tap can be
    // reported.
    selector->RegisterCallback([this](BallVariation option) { chosen.push_back(option); });
    selector->ShowBowlingOptionSelector(true);
    EXPECT_TRUE(NodeAt("Sides")->ActiveSelf());
    // The buttons are indexed below, so the test has to stop here if there are fewer than two.
    ASSERT_EQ(selector->OptionCount(), 2);
    const auto& buttons = selector->Options();
    EXPECT_EQ(buttons[0]->GetOption(), RightArm_Fast_Straight);
    // The caption leaves out the arm and the kind of bowler: RightArm_Fast_Straight becomes
    // "Straight".
    EXPECT_EQ(buttons[0]->node->Find("Text")->Get<ui::Label>()->Text(), "Straight");
    // Only the variation with a picture has one.
    EXPECT_FALSE(buttons[0]->node->Find("Icon")->Get<ui::Image>()->GetSprite());
    EXPECT_TRUE(buttons[1]->node->Find("Icon")->Get<ui::Image>()->GetSprite());

    // The taps come in the reverse order of the buttons. The expected list is therefore reversed
    // as well, which shows that each button reports its own variation and not its turn.
    buttons[1]->OnOptionSelected();
    buttons[0]->OnOptionSelected();
    EXPECT_EQ(chosen, (std::vector{RightArm_Fast_OutSwing, RightArm_Fast_Straight}));
}

TEST_F(VariationSelector, ATapAfterAResetReportsNothing) {
    using enum BallVariation;
    selector->AddOption(LeftArm_LegSpin_Flipper);
    selector->RegisterCallback([this](BallVariation option) { chosen.push_back(option); });
    // The reference is taken before the reset clears the list, to try a button that outlives its
    // place in the selector.
    const Ref<BowlingOption> button = selector->Options().front();
    selector->Reset();
    EXPECT_EQ(selector->OptionCount(), 0);
    // The reference may be empty once the reset has removed the button, so the tap is tried just
    // when there is still something to tap.
    if (button) button->OnOptionSelected();
    // The same selection is also made on the selector itself, so the test does not depend on the
    // button having survived.
    selector->OptionSelected(LeftArm_LegSpin_Flipper);
    EXPECT_TRUE(chosen.empty());
    selector->ShowBowlingOptionSelector(false);
    EXPECT_FALSE(NodeAt("Selector")->ActiveSelf());
}

// "REVERSESWING" was squeezed into its button as one word, and a medium pacer was offered an
// "OFF BREAK", a spinner's ball: a seamer's breaks are cutters.
TEST(VariationCaptions, TwoWordVariationsReadAsTwoWordsAndTheRestAsTheyAre) {
    using enum BallVariation;
    // The caption depends on the bowler as well as the ball: an off break from a Fast or MedFast
    // bowler is an "Off cutter", while the spinner's own ball is an "Off spin". Variations without
    // a special caption keep the spelling of their name, capitals included, as in "OutSwing".
    const std::pair<BallVariation, std::string_view> cases[] = {
        {RightArm_Fast_ReverseSwing, "Reverse swing"},
        {LeftArm_MedFast_LegBreak, "Leg cutter"},
        {RightArm_MedFast_OffBreak, "Off cutter"},
        {RightArm_Fast_OffBreak, "Off cutter"},
        {RightArm_OffSpin_OffSpin, "Off spin"},
        {LeftArm_LegSpin_LegSpin, "Leg spin"},
        {RightArm_Fast_OutSwing, "OutSwing"},
        {RightArm_LegSpin_TopSpin, "TopSpin"},
        {LeftArm_OffSpin_Doosra, "Doosra"},
    };
    for (const auto& [variation, caption] : cases)
        EXPECT_EQ(BowlingOption::Caption(variation), caption);
}

}  // namespace
}  // namespace game

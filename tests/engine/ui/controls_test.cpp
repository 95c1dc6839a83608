/*
 * Builds a toggle group, a slider, a text field and a dropdown from markup, works them with
 * simulated touches and keys, and checks their state and the events they send. Setters that end in
 * Silently must change what is shown without sending an event. Positions are in screen pixels from
 * the bottom left.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle_group.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    BuildCanvas(R"(<Node size="400 100"><Row/><ToggleGroup/>
        <Node name="A" size="100"><Toggle isOn="true" whenOn="@Tick"/><Node name="Tick"/></Node>
        <Node name="B" size="100"><Toggle/></Node></Node>)");
    std::string heard;
    for (const auto& toggle : FindAllByType<Toggle>()) {
        toggle->onValueChanged.Add(
            [&heard, toggle](bool on) { heard += toggle->node->name + (on ? "+" : "-"); });
    }
    Tap("B");
    // A second tap on the toggle that is on changes nothing, as the group would be left with none
    // on. The first tap reports A going off before B comes on.
    Tap("B");
    EXPECT_FALSE(NodeAt("Tick")->ActiveSelf());
    NodeAt("A")->Get<Toggle>()->SetOnSilently(true);
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(NodeAt("B")->Get<Toggle>()->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    BuildCanvas(R"(<Node anchor="bottom-left" size="400 50">
        <Slider max="4" wholeNumbers="true" fill="@Fill"/><Node name="Fill" anchor="fill"/></Node>)");
    std::vector<float> heard;
    The<Slider>()->onValueChanged.Add([&](float value) { heard.push_back(value); });
    // The slider is 400 wide for values 0 to 4, so 100 pixels a value: 190 rounds to 2, and 700,
    // far past the end, stays at 4. The moves in between that don't change the rounded value are
    // not reported.
    Drag({190, 20}, {700, 20}, 20);
    The<Slider>()->SetValueSilently(1);
    EXPECT_EQ(heard, (std::vector<float>{2, 3, 4}));
    EXPECT_EQ(BoxOf("Fill").max.x, 100);
}

TEST_F(ControlsTest, AFieldEditsWithCaretAndClipboard) {
    std::string clipboard, submitted;
    Input().host.readClipboard = [&] { return clipboard; };
    Input().host.writeClipboard = [&](const std::string& text) { clipboard = text; };
    BuildCanvas(R"(<Node name="Field" size="400 60"><TextField label="@Text" maxLength="6"/>
        <Node name="Text"><Label align="left"/></Node></Node>)");
    const Ref<TextField> field = The<TextField>();
    field->onSubmit.Add([&](std::string text) { submitted = text; });

    // No field has the focus yet, so this text must go nowhere.
    Input().Type("ignored");
    Tap("Field");
    Input().Type("Zoë<b");
    // The caret steps back over b and <, then Backspace removes the whole ë, though it is two
    // bytes in UTF-8.
    for (const char* key : {"LeftArrow", "LeftArrow", "Backspace"}) Press(key);
    EXPECT_EQ(field->Text(), "Zo<b");

    Input().KeyDown("LeftControl");
    // Cutting puts "Zo<b" on the clipboard. The second paste would make eight characters, so only
    // two of its four fit under maxLength.
    for (const char* key : {"A", "X", "V", "V"}) Press(key);
    Input().KeyUp("LeftControl");
    Press("Return");
    EXPECT_EQ(submitted, "Zo<bZo");
    EXPECT_FALSE(field->IsFocused());

    field->SetText("");
    field->content = Content::Digits;
    field->Focus();
    Input().Type("4 or 6");
    Tap(Vec2(5, 5));
    EXPECT_EQ(field->Text(), "46");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighbours) {
    BuildCanvas(R"(<Node name="Pick" size="200 50">
        <Dropdown options="Off, Leg" caption="@." list="@List" item="@Item"/><Label/>
        <Node name="List" active="false" anchor="top" pos="0 -50" size="200"><Column/>
            <Node name="Item" size="200 50"><Button/><Label/></Node></Node></Node>
        <Node anchor="top" pos="0 -570" size="400"><Image/></Node>)");
    Tap("Pick");
    // The image declared last spans y 110 to 510 and so lies over this option, at 415 to 465. The
    // tap arrives only if the open list is raised above its later neighbours.
    Tap("Leg");
    EXPECT_EQ(The<Dropdown>()->Value(), 1);
    EXPECT_EQ(The<Dropdown>()->caption->Text(), "Leg");
    Tap("Pick");
    EXPECT_TRUE(The<Dropdown>()->IsOpen());
    Tap(Vec2(5, 5));
    EXPECT_FALSE(The<Dropdown>()->IsOpen());
}

}  // namespace
}  // namespace engine::ui

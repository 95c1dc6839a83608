/*
 * Checks where anchors, rows, columns, grids and fitted nodes put their rectangles, by building
 * markup and comparing boxes in screen pixels. The screen is 1920 by 1080 with y going up, except
 * where a test resizes it. The expected numbers follow from sizes, padding and spacing, so a
 * change to a default can move several of them.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceARectangle) {
    // A named anchor sets the pivot too: with 'top' and pos -40 the upper edge stands at 1080 - 40
    // = 1040. Margins go left, top, right, bottom, and an axis that is stretched takes its length
    // from them, not from size.
    const std::pair<const char*, Box> cases[] = {
        {"size='200 100'", {{860, 490}, {1060, 590}}},
        {"anchor='top' size='200 100' pos='0 -40'", {{860, 940}, {1060, 1040}}},
        {"anchor='bottom-right' size='200 100'", {{1720, 0}, {1920, 100}}},
        {"anchor='fill' size='5 5' margin='10 20 30 40'", {{10, 40}, {1890, 1060}}},
        {"anchor='top-stretch' size='0 96' margin='50'", {{50, 984}, {1870, 1080}}},
        {"anchor='0.25 0 0.5 1' pivot='0 0'", {{480, 0}, {960, 1080}}},
    };
    for (const auto& [attributes, box] : cases) {
        BuildCanvas(fmt::format("<Node name='Box' {}/>", attributes));
        EXPECT_EQ(BoxOf("Box"), box) << attributes;
        DestroyNow(NodeAt("Canvas"));
    }
}

TEST_F(LayoutTest, EachSetterKeepsTheOtherValues) {
    BuildCanvas("<Node name='Box' anchor='fill' margin='10 20 30 40'/>");
    const Ref<Rect> rect = Rect::Of(NodeAt("Box"));
    EXPECT_EQ(rect->OffsetMin(), Vec2(10, 40));
    EXPECT_EQ(rect->OffsetMax(), Vec2(-30, -20));

    rect->SetPivot({0, 1});
    // Neither setter keeps the rectangle in place; they keep position and size delta. Those come
    // from the offsets: the middle of 10 and -30 is -10, and -30 - 10 is -40.
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-10, 10));
    EXPECT_EQ(rect->SizeDelta(), Vec2(-40, -60));
    rect->node->SetPosition({1000, 500, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(40, -40));
}

TEST_F(LayoutTest, TheCanvasGrowsBeyondItsReferenceAndKeepsClearOfANotch) {
    BuildCanvas("<Node name='Safe'><SafeArea/><Node name='Corner' anchor='top-left'/></Node>");
    Screen::Resize(1280, 540, {80, 0, 0, 0});
    Step(2);
    // 1280/1920 is 0.67 and 540/1080 is 0.5. The smaller scale wins, so the canvas keeps its
    // height and widens to 1280 / 0.5 = 2560. The notch's 80 is in screen pixels and isn't scaled.
    EXPECT_EQ(Rect::Of(NodeAt("Canvas"))->Size(), Vec2(2560, 1080));
    EXPECT_EQ(BoxOf("Corner"), (Box{{80, 490}, {130, 540}}));
}

TEST_F(LayoutTest, ARowSkipsInactiveChildrenAndSharesTheRest) {
    BuildCanvas(R"(<Node name="Row" anchor="bottom-left" size="500 100">
        <Row spacing="10" padding="20 0" align="left"/>
        <Node name="A" size="100 40"/><Node name="Off" size="100" active="false"/>
        <Node name="B" size="1 40"><LayoutItem flex="1"/></Node><Node name="C" size="50 40"/>
    </Node>)");
    EXPECT_EQ(BoxOf("A"), (Box{{20, 30}, {120, 70}}));
    // B gets what is left: 500 less 40 of padding, 20 of spacing and 150 for A and C is 290. The
    // inactive child costs neither width nor spacing.
    EXPECT_EQ(BoxOf("B"), (Box{{130, 30}, {420, 70}}));

    // A child may be animated until the places change.
    Rect::Of(NodeAt("A"))->SetAnchoredPosition({0, 0});
    Step();
    // The step leaves A where it was put, since the row's places are unchanged. Once Off is
    // active, a rebuild puts A back, and B loses 100 and one more gap of 10.
    EXPECT_EQ(BoxOf("A").min.x, -50);
    NodeAt("Off")->SetActive(true);
    RebuildLayout(NodeAt("Row"));
    EXPECT_EQ(BoxOf("A").min.x, 20);
    EXPECT_EQ(BoxOf("B").Size().x, 180);
}

TEST_F(LayoutTest, AGridWrapsAndItsNodeFitsIt) {
    BuildCanvas(R"(<Node name="Grid" anchor="top-left" size="330 0">
        <Grid cell="100 50" spacing="10"/><Fit height="true"/>
        <Repeat count="7"><Node name="Cell$i" size="1"/></Repeat>
    </Node>)");
    // Three cells and two gaps take 320 of the 330. Seven cells make three rows: 3 * 50 + 2 * 10 =
    // 170. Counted from 0, cell 4 is second in the second row.
    EXPECT_EQ(BoxOf("Grid").Size(), Vec2(330, 170));
    EXPECT_EQ(BoxOf("Cell4"), (Box{{110, 970}, {210, 1020}}));
}

TEST_F(LayoutTest, WrappedTextSizesItsColumnInOneFrame) {
    BuildCanvas(R"(<Node name="List" size="300 0"><Column stretch="true"/><Fit height="true"/>
        <Node name="Text" size="1000 0"><Fit height="true"/>
            <Label size="40" text="One ball to go and six to win"/></Node>
        <Node name="Below" size="10"/>
    </Node>)");
    // The column must narrow the text from 1000 to 300 before its height is measured: two lines of
    // 48 then give 96, and the list adds the 10 of Below.
    EXPECT_NEAR(BoxOf("Text").Size().y, 96, 0.1f);
    EXPECT_NEAR(BoxOf("List").Size().y, 106, 0.1f);
    EXPECT_NEAR(BoxOf("Below").max.y, BoxOf("Text").min.y, 0.1f);
}

}  // namespace
}  // namespace engine::ui

/*
 * Paints small canvases and inspects the resulting batches: how many there are, how they blend and
 * which boxes they cover. No pixels are compared. The batch count shows whether shapes were
 * merged, hidden ones dropped and the drawing order kept.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/ui/drawing/glyph_atlas.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

class PainterTest : public UiTest {
protected:
    // Replaces the canvas of the call before, so a test may paint several times. Nodes built
    // outside that canvas stay and are painted too. The batches are returned by value, as the
    // painter ends here.
    std::vector<Batch> Paint(const std::string& nodes) {
        DestroyNow(NodeAt("Canvas"));
        BuildCanvas(nodes);
        Painter painter(atlas);
        painter.Paint(CollectElements());
        return painter.Batches();
    }

    GlyphAtlas atlas;
};

TEST_F(PainterTest, ShapesShareABatchUnlessOneWouldSlipUnder) {
    const std::string tiles =
        "<Repeat count='5'><Node size='100'><Image/><Label text='6'/></Node></Repeat>";
    // Side by side, the five images can share one batch and the five labels another. Stacked in
    // one spot, each image must cover the label before it, so nothing merges: 5 * 2 = 10.
    EXPECT_EQ(Paint("<Node><Row/>" + tiles + "</Node>").size(), 2u);
    EXPECT_EQ(Paint(tiles).size(), 10u);
}

TEST_F(PainterTest, WhatCannotBeSeenIsNotPainted) {
    const std::string text = "<Node size='100'><Label text='6'/></Node>";
    EXPECT_TRUE(Paint("<Node><Group alpha='0'/>" + text + "</Node>").empty());
    EXPECT_TRUE(Paint("<Node pos='3000 0'>" + text + "</Node>").empty());
    // This cover is slightly see-through, so the text below must still be painted. The opaque one
    // further down hides it and needs no blending.
    EXPECT_EQ(Paint(text + "<Node><Image color='#000000F0'/></Node>").size(), 2u);

    const std::vector<Batch> covered = Paint(text + "<Node><Image/></Node>");
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].brush.blend, Brush::Blend::None);
}

TEST_F(PainterTest, AFillShowsItsShareOfTheRectangle) {
    // A quarter of a 100 by 100 square. The turning fills start at the top, so clockwise gives the
    // upper right quarter and anticlockwise the upper left.
    const std::pair<const char*, Box> cases[] = {
        {"Right", {{75, 0}, {100, 100}}},
        {"Bottom", {{0, 0}, {100, 25}}},
        {"Clockwise", {{50, 50}, {100, 100}}},
        {"Anticlockwise", {{0, 50}, {50, 100}}},
    };
    for (const auto& [fill, box] : cases) {
        const Box painted =
            Paint(
                fmt::format(
                    "<Node anchor='bottom-left'><Image fill='{}' fillAmount='0.25'/></Node>", fill))
                .at(0)
                .shapes.at(0);
        EXPECT_LT(math::Distance(painted.min, box.min) + math::Distance(painted.max, box.max),
                  0.01f)
            << fill;
    }
}

TEST_F(PainterTest, ACanvasInTheWorldIsSeenThroughTheCamera) {
    Build(R"(<Node name="Eye"><Camera fieldOfView="90"/></Node>
        <Node name="Sign" size="20" position="0 0 100"><Canvas inWorld="true"/><Image/></Node>)");
    const Box sign = Paint("").at(0).shapes.at(0);
    // At 90 degrees the view reaches 100 up at a distance of 100, which is 540 pixels; half the
    // sign, 10, is therefore 54.
    EXPECT_NEAR(sign.min.x, 960 - 54, 0.1f);
    EXPECT_NEAR(sign.max.y, 540 + 54, 0.1f);
    NodeAt("Eye")->Rotate({0, 180, 0});
    EXPECT_TRUE(Paint("").empty());
}

}  // namespace
}  // namespace engine::ui

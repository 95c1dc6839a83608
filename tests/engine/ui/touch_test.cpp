/*
 * Sends touches, wheel turns and keys to buttons, scroll views and joysticks, and counts the
 * clicks that arrive. Most tests build a button named Play and then cover it, drag it or work it
 * by key. What matters is who gets an input: the topmost element that takes touches, the list that
 * takes over a drag, or nobody.
 */
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/survey.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

// The centre of the 1920 by 1080 screen, where a node without an anchor such as Play sits.
const Vec2 kMiddle(960, 540);

class TouchTest : public UiTest {
protected:
    // Must be called again after a canvas is built, since the listener belongs to that canvas's
    // button.
    void CountClicks() {
        clicks = 0;
        NodeAt("Play")->Get<Button>()->onClick.Add([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(TouchTest, TheTopmostElementTakesATouch) {
    // Markup placed inside Play, markup placed after it and so drawn on top, and whether a tap
    // still clicks Play.
    struct Case {
        const char *inside, *after;
        bool reaches;
    };
    const Case cases[] = {
        {"", "", true},
        {"<Node><Image/></Node>", "", true},
        {"", "<Node><Image color='clear'/></Node>", false},
        {"", "<Node><Group alpha='0'/><Image/></Node>", false},
        {"", "<Node scale='0'><Image/></Node>", true},
        {"", "<Node><Group touchable='false'/><Node><Button/></Node></Node>", true},
        {"", "<Node><Label text='Over'/></Node>", true},
        {"", "<Node><Button interactable='false'/></Node>", false},
        {"", "<Node anchor='left'><Clip/><Node size='4000'><Image/></Node></Node>", true},
        {"", "<Node><Canvas sortOrder='-1'/><Image/></Node>", true},
        {"<Group interactable='false'/>", "", false},
    };
    // Game time stands still here: taps must work in a paused game.
    Time::SetScale(0);
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.inside) + each.after);
        BuildCanvas(fmt::format("<Node name='Play' size='200'><Button/>{}</Node>{}", each.inside,
                                each.after));
        CountClicks();
        Tap(kMiddle);
        EXPECT_EQ(clicks, each.reaches);
        // The survey must list Play exactly when a tap reaches it: once or not at all.
        EXPECT_EQ(
            std::ranges::count(Survey::Take().controls, NodeAt("Play"), &Survey::Pressable::node),
            each.reaches);
        DestroyNow(NodeAt("Canvas"));
    }
}

TEST_F(TouchTest, AClickMustEndOnItsButtonAndMayDestroyIt) {
    BuildCanvas("<Node name='Play' size='200'><Button/></Node>");
    CountClicks();
    Drag(kMiddle, {10, 10});
    EXPECT_EQ(clicks, 0);
    The<Button>()->onClick.Add([] { DestroyNow(NodeAt("Play")); });
    // It ends at (1000, 580), still on the button, which spans 860 to 1060 across. The counter was
    // added first, so it has run by the time the second listener destroys the button from within
    // its own click.
    Drag(kMiddle, kMiddle + Vec2(40));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(NodeAt("Play"));
}

TEST_F(TouchTest, AListTakesADragFromItsButtonAndCoastsToItsEnd) {
    BuildCanvas(R"(<Node size="400"><ScrollView content="@Content"/><Clip/>
        <Node name="Content" anchor="top-stretch" size="0 800"><Node name="Play"><Button/></Node></Node>
    </Node>)");
    CountClicks();
    const Ref<ScrollView> view = The<ScrollView>();
    EXPECT_EQ(view->VerticalPosition(), 1);
    // The content is 800 high in a view of 400, so it can travel 400. The finger covers 180 of
    // that and the glide must do the rest. Position 1 is the top and 0 the bottom.
    Drag(kMiddle, kMiddle + Vec2(0, 180), 4);
    EXPECT_EQ(clicks, 0);
    RunFor(2);
    EXPECT_EQ(view->VerticalPosition(), 0);

    Input().PointerMove(kMouse, kMiddle);
    Input().TurnWheel({0, 30});
    Step();
    EXPECT_EQ(view->VerticalPosition(), 1);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

// Cover starts hidden and would hide itself if clicked, which shows whether a key press ever
// reached it.
constexpr auto kPad = R"xml(
    <Node name="Stick" anchor="bottom-left" size="200"><Joystick handle="@Handle"/>
        <KeyFinger steers="true"/><Node name="Handle" size="50"/></Node>
    <Node name="Play" size="200"><Button/><KeyFinger key="Return" setting="loft" padButton="PadA"/></Node>
    <Node name="Cover" active="false"><Button onClick="@.SetActive(false)"/></Node>)xml";

TEST_F(TouchTest, OneFingerSteersWhileAnotherTaps) {
    BuildCanvas(kPad);
    CountClicks();
    Input().PointerDown(0, {100, 100});
    Input().PointerMove(0, {900, 100});
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // The finger went 800 to the right, but the direction stops at length 1 and the handle at the
    // stick's radius: 100 + 100 = 200.
    EXPECT_EQ(The<Joystick>()->Direction(), Vec2(1, 0));
    EXPECT_EQ(NodeAt("Handle")->LocalPosition(), Vec3(200, 100, 0));

    // It is let go of even when it was hidden in the meantime.
    NodeAt("Stick")->SetActive(false);
    Input().PointerUp(0, {900, 100});
    Step();
    EXPECT_EQ(The<Joystick>()->handle->AnchoredPosition(), Vec2());
}

TEST_F(TouchTest, KeysStandInForFingersOnUncoveredControls) {
    Input().host.storedKey = [](const std::string&, const std::string&) { return "L"; };
    BuildCanvas(kPad);
    CountClicks();
    Input().KeyDown("UpArrow");
    for (const char* key : {"Return", "L", "PadA"}) Press(key);
    // The stored key L takes the place of Return, so of the three presses only L and PadA click.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(The<Joystick>()->Direction(), Vec2(0, 1));
    Input().KeyUp("UpArrow");
    Step();
    EXPECT_EQ(The<Joystick>()->Direction(), Vec2());

    NodeAt("Cover")->SetActive(true);
    Press("L");
    // The key is bound to Play, which is covered now: it neither clicks through the cover nor
    // presses the cover instead.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(NodeAt("Cover")->ActiveSelf());
}

}  // namespace
}  // namespace engine::ui

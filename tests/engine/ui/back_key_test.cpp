#include "engine/ui/back_key.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

/// Answers the back key itself, as a screen with a back key of its own does, in the frame that it
/// is let go or in the one that it goes down.
class AnsweringScreen final : public Behaviour {
public:
    bool onPress = false;
    int answers = 0;

private:
    void Update() override {
        if (!(onPress ? input::KeyPressed("Escape") : input::KeyReleased("Escape"))) return;
        input::TakeKey("Escape");
        ++answers;
    }
    REFLECT(AnsweringScreen, onPress);
};
REGISTER(AnsweringScreen);

// A screen with its BACK, under a popup with its ✕, under a notice whose only button is no way
// back; each way back closes what it lies on.
constexpr auto kStack = R"xml(
    <Node name="Screen" anchor="fill">
      <Node name="Back" size="120" anchor="top-left"><Button onClick="@Screen.SetActive(false)"/><BackKey/></Node>
    </Node>
    <Node name="Popup" anchor="fill">
      <Image color="#00000080"/>
      <Node name="Close" size="96" anchor="top-right"><Button onClick="@Popup.SetActive(false)"/><BackKey/></Node>
    </Node>
    <Node name="Notice" anchor="fill">
      <Image color="#00000080"/>
      <Node name="Ok" size="200"><Button onClick="@Notice.SetActive(false)"/></Node>
    </Node>)xml";

class BackKeyTest : public UiTest {
protected:
    static bool Shown(std::string_view path) { return NodeAt(path)->ActiveSelf(); }
};

TEST_F(BackKeyTest, ItPressesTheTopmostWayBackThatAFingerCouldReach) {
    BuildCanvas(kStack);
    Press("Escape");
    EXPECT_TRUE(Shown("Popup")) << "under a notice with no way back, nothing is pressed";
    EXPECT_TRUE(Shown("Screen"));
    Tap("Ok");
    ASSERT_FALSE(Shown("Notice"));
    Press("Escape");
    EXPECT_FALSE(Shown("Popup")) << "its ✕, one press at a time";
    EXPECT_TRUE(Shown("Screen"));
    Press("Escape");
    EXPECT_FALSE(Shown("Screen")) << "then the screen's BACK";
    NodeAt("Screen")->SetActive(true);
    NodeAt("Back")->Get<Button>()->SetInteractable(false);
    Press("Escape");
    EXPECT_TRUE(Shown("Screen")) << "a button that can't be pressed is no way back";
}

// A screen that answers the key itself is left to do so: the two would close two things at once.
// It may answer as the key goes down, or as it comes up.
TEST_F(BackKeyTest, AScreenThatAnswersTheKeyHasItAlone) {
    for (const bool onPress : {false, true}) {
        SCOPED_TRACE(onPress ? "on the press" : "on the release");
        BuildCanvas(fmt::format("<Node name='Answers'><AnsweringScreen onPress='{}'/></Node>{}",
                                onPress, kStack));
        Tap("Ok");
        Press("Escape");
        EXPECT_EQ(NodeAt("Answers")->Get<AnsweringScreen>()->answers, 1);
        EXPECT_TRUE(Shown("Popup"));
        // The next press is a new one, unanswered until the screen takes it.
        NodeAt("Answers")->SetActive(false);
        Press("Escape");
        EXPECT_FALSE(Shown("Popup"));
        DestroyNow(NodeAt("Canvas"));
    }
}

}  // namespace
}  // namespace engine::ui

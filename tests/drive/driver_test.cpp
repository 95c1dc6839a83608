/*
 * Runs driver commands against small screens built in the test, and against the nets scene for
 * bowling. Drive() returns what the commands print and throws drive::Failure at the first one that
 * fails, so the tests read either its JSON or the failure's text. The fixtures that build their
 * own screen clear the first scene beforehand, then take a step before any command runs.
 */
#include "engine/core/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    // Each node is there for one case: Play can be pressed and has its label in a nested node,
    // Locked is disabled, and Hidden lies under the larger Cover that follows it. Done starts
    // inactive, so its text shows that a button was really pressed.
    DriverTest() {
        options.game.firstScene.clear();
        Build(R"xml(<Node name="Menu"><Canvas/>
          <Node name="Play" anchor="top-left" size="300 150">
            <Image/><Button onClick="@Done.SetActive(true)"/><Node><Label text="Play now"/></Node>
          </Node>
          <Node name="Locked" pos="0 300"><Image/><Button interactable="false"/></Node>
          <Node name="Hidden" size="100 100"><Image/><Button onClick="@Done.SetActive(true)"/></Node>
          <Node name="Cover" size="200 200"><Image/></Node>
          <Node name="Done" active="false" anchor="bottom" size="600 80">
            <Label text="Well played"/>
          </Node>
        </Node>)xml");
        Step();
    }

    // When nothing fails, the text returned matches none of the expected reasons, so the test
    // still reports it.
    std::string FailureOf(const std::string& commands) {
        try {
            Drive(commands);
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

TEST_F(DriverTest, TapsByTextPathAndPlace) {
    // A quoted target is looked up by its text in either case, a bare one by its path, and two
    // numbers are a point on the screen.
    for (const std::string target : {R"("PLAY NOW")", "Menu/Play", "20 20"}) {
        // Hides the text again, or the first tap's success would count for the next two. The
        // search has to include inactive nodes because Done is one in the first round.
        engine::FindNode("Done", engine::Inactive::Include)->SetActive(false);
        Drive("tap " + target + " # a comment");
        EXPECT_TRUE(Shows("Well played")) << target;
    }
}

TEST_F(DriverTest, ScreenListsOnlyWhatCanBePressed) {
    // Positions are in screen pixels, not canvas units: the button's 300 by 150 comes out as 200
    // by 100.
    EXPECT_EQ(engine::json::Parse(Drive("screen"))["controls"].Dump(),
              R"([{"path":"Menu/Play","text":"Play now","x":0,"y":0,"w":200,"h":100}])");
}

TEST_F(DriverTest, WhereGivesThePointThatATapPressesOrNullForNone) {
    // The tap goes to the middle of the control: 200 / 2 = 100 across and 100 / 2 = 50 down.
    EXPECT_EQ(Drive("where \"play now\""),
              R"({"path":"Menu/Play","text":"Play now","x":0,"y":0,"w":200,"h":100,)"
              R"("tapX":100,"tapY":50})"
              "\n");
    // Disabled, covered, or not there at all.
    for (const std::string name : {"Locked", "Hidden", R"("Nothing")"}) {
        EXPECT_EQ(Drive("where " + name), "null\n") << name;
    }
}

TEST_F(DriverTest, FailuresNameTheirLine) {
    // Part of a name is not enough to find a control, so "lay" doesn't press Play. The two waits
    // are for things that can't happen here: Done stays inactive and Play stays where it is.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Hidden", "no such control"},
        {"tap Locked", "no such control"},
        {"tap lay", "no such control"},
        {R"(wait text "Well played" 0.1)", "timed out"},
        {"wait no node Play 0.1", "timed out"},
        {"dance", "no such command"},
        {"wait 0 1", "too many"},
        {"drag 1 2 three 4", "not a number"},
        {R"(type "open)", "not closed"},
        {"scene Nowhere", "no scene"},
        {"include nothing.drive", "cannot read"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT(FailureOf("\n" + command),
                    testing::AllOf(HasSubstr("test:2: " + command), HasSubstr(reason)));
    }
}

TEST_F(DriverTest, StopsAtAnErrorThatTheEngineCaught) {
    // Report only records the error and doesn't throw, so it is the driver that has to notice it
    // and stop.
    engine::errors::Report("a behaviour", "dropped the ball");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("dropped the ball"));
    // Clears the record, so that the error made here on purpose doesn't outlive the test.
    engine::errors::Reset();
}

TEST_F(DriverTest, IncludesRelativeToTheScriptButNeverInCircles) {
    const TemporaryFolder folder;
    // Each path is resolved from the folder of the script it stands in: outer finds
    // steps/inner.drive, and inner goes up one level to find outer again.
    engine::files::Write(folder.path / "outer.drive", "include steps/inner.drive");
    engine::files::Write(folder.path / "steps/inner.drive", "monkey 1\ninclude ../outer.drive");
    EXPECT_THAT(FailureOf("include " + (folder.path / "outer.drive").string()),
                HasSubstr("inner.drive:2: include ../outer.drive: the script includes itself"));
    // The circle is found on reaching the second include, after the monkey has made its one tap.
    // Play is the only control it could press, so the text shows.
    EXPECT_TRUE(Shows("Well played"));
}

}  // namespace

class MonkeyTest : public GameTest {
protected:
    MonkeyTest() {
        options.game.firstScene.clear();
        // Two pages: the inner one has a way out among two that stay, and the outer one, which
        // covers it, has a way back among three that don't.
        Build(R"xml(<Node name="Canvas"><Canvas/><Node name="Pages" anchor="fill">
          <Node name="Inner" anchor="fill">
            <Node name="Out" anchor="top-left" size="200 100"><Image/><Button onClick="@Outer.SetActive(true)"/></Node>
            <Node name="Stay" anchor="top-right" size="200 100"><Image/><Button/></Node>
            <Node name="StayToo" anchor="bottom" size="200 100"><Image/><Button/></Node>
          </Node>
          <Node name="Outer" anchor="fill" active="false"><Image/>
            <Node name="Back" anchor="top-left" size="200 100"><Image/><Button onClick="@Outer.SetActive(false)"/></Node>
            <Node name="Idle1" anchor="bottom-left" size="200 100"><Image/><Button/></Node>
            <Node name="Idle2" anchor="bottom" size="200 100"><Image/><Button/></Node>
            <Node name="Idle3" anchor="bottom-right" size="200 100"><Image/><Button/></Node>
          </Node>
        </Node></Node>)xml");
        Step();
    }

    /// The share of `taps` that the monkey made on the inner page.
    float InnerShare(const std::string& monkey, int taps) {
        const engine::json::Value report = engine::json::Parse(Drive(monkey));
        // Places are named by scene and page, so the page is recognised by the end of the name. If
        // no tap was counted there, the share is 0.
        for (const auto& [place, count] : report["tapsByPlace"].AsObject()) {
            if (place.ends_with("/Inner")) return static_cast<float>(count.AsInt()) / taps;
        }
        return 0;
    }
};

// With each button equally likely, a visit lasts 3 taps on the inner page and 4 on the outer, so
// about 3/7 or 0.43 of the taps fall on the inner one. Staying above 0.85, or 510 of 600, takes a
// monkey that avoids Out and soon finds Back.
TEST_F(MonkeyTest, InAPlaceItLearnsToStayAndToComeBack) {
    const float around = InnerShare("monkey 600 around Inner/Stay", 600);
    const float in =
        InnerShare(fmt::format("monkey 600 in {}/Inner", engine::scenes::Current()), 600);
    // Each message prints the other share, so that a failure shows both runs.
    EXPECT_LT(around, 0.6f) << in;
    EXPECT_GT(in, 0.85f) << around;
}

// Starts in the real scene, since bowling needs its controls, meter and pad.
class NetsTest : public GameTest {
protected:
    NetsTest() { options.game.firstScene = "NetPracticeScene"; }
};

/// What `nets bowl` prints is what a hand in a window does again: the variation, and the point on
/// it, counted from the top left as in a screenshot, and the stop of the meter on the pad.
TEST_F(NetsTest, EachBallBowledIsPrintedWithThePointsThatPressedIt) {
    Drive("wait 0.5\ntap \"I BOWL\"\ntap \"PLAY\"\nwait control Choices/Variation(Clone) 30");
    // The choices are listed before the ball is bowled, while they are still on the screen to be
    // compared with the tap.
    const engine::json::Value offer = engine::json::Parse(Drive("screen"));
    const engine::json::Value ball = engine::json::Parse(Drive("nets bowl 1"));
    const auto& tapped = ball["tapped"].AsArray();
    int found = 0;
    for (const engine::json::Value& control : offer["controls"].AsArray()) {
        // The control is found by its text, and exactly one must match: none would mean a
        // variation that wasn't offered, and two would leave the tap's target in doubt.
        if (control["text"].AsString() != ball["variation"].AsString()) continue;
        ++found;
        EXPECT_GE(tapped[0].AsInt(), control["x"].AsInt());
        EXPECT_LE(tapped[0].AsInt(), control["x"].AsInt() + control["w"].AsInt());
        EXPECT_GE(tapped[1].AsInt(), control["y"].AsInt());
        EXPECT_LE(tapped[1].AsInt(), control["y"].AsInt() + control["h"].AsInt());
    }
    EXPECT_EQ(found, 1) << ball.Dump() << "\n" << offer.Dump();
    const auto& pad = ball["bowlPad"].AsArray();
    // Rect counts y from the bottom and the printed point from the top, so y is turned round: on a
    // screen 720 high, 700 becomes 20. The pad may be inactive once the ball is bowled, so the
    // search includes such nodes.
    EXPECT_TRUE(
        engine::ui::Rect::Of(engine::FindNode("BowlPad", engine::Inactive::Include))
            ->Contains(engine::Vec2(pad[0].AsFloat(), engine::Screen::Height() - pad[1].AsFloat())))
        << ball.Dump();
    EXPECT_GT(ball["meter"].AsFloat(), 0.25f);
    EXPECT_LT(ball["meter"].AsFloat(), 1.0f);
}

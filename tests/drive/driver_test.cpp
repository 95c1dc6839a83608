#include "engine/core/files.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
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
    for (const std::string target : {R"("PLAY NOW")", "Menu/Play", "20 20"}) {
        engine::FindNode("Done", engine::Inactive::Include)->SetActive(false);
        Drive("tap " + target + " # a comment");
        EXPECT_TRUE(Shows("Well played")) << target;
    }
}

TEST_F(DriverTest, ScreenListsOnlyWhatCanBePressed) {
    EXPECT_EQ(engine::json::Parse(Drive("screen"))["controls"].Dump(),
              R"([{"path":"Menu/Play","text":"Play now","x":0,"y":0,"w":200,"h":100}])");
}

TEST_F(DriverTest, FailuresNameTheirLine) {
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
    engine::errors::Report("a behaviour", "dropped the ball");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("dropped the ball"));
    engine::errors::Reset();
}

TEST_F(DriverTest, IncludesRelativeToTheScriptButNeverInCircles) {
    const TemporaryFolder folder;
    engine::files::Write(folder.path / "outer.drive", "include steps/inner.drive");
    engine::files::Write(folder.path / "steps/inner.drive", "monkey 1\ninclude ../outer.drive");
    EXPECT_THAT(FailureOf("include " + (folder.path / "outer.drive").string()),
                HasSubstr("inner.drive:2: include ../outer.drive: the script includes itself"));
    EXPECT_TRUE(Shows("Well played"));
}

}  // namespace

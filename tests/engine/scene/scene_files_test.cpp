/*
 * Writes scenes, prefabs, styles and resources as text to a folder and checks how the engine
 * loads, builds and checks them. The fixture takes the game's own content out of the index first
 * and puts it back at the end, so a test finds just what it wrote. Loading and unloading take
 * effect in a later Step(), so the loading test looks both before and after it.
 */
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "engine/scene/scene_check.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Needy : public Behaviour {
    // One is left out of the scene and the other set to none, to see which of them the check
    // reports.
    Ref<Node> needed, declined;
    REFLECT(Needy, needed, declined);
};
REGISTER(Needy);

class SceneFilesTest : public WorldTest {
protected:
    SceneFilesTest() {
        Probe::Take();
        resources::Unmount(paths::Content());
    }
    ~SceneFilesTest() override {
        // Unmounted before its files are deleted.
        resources::Unmount(folder);
        resources::Mount(paths::Content());
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, std::string_view text) {
        files::Write(folder / path, text);
        // Mounted again after every file, so that the index knows the new one.
        resources::Mount(folder);
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path folder =
        testing::TempDir() + fmt::format("scene_files_{}", getpid());
};

TEST_F(SceneFilesTest, ALoadWaitsForTheNextFrameAndKeepsOnlyPersistentNodes) {
    Write("scenes/Next.xml", R"(<Scene><Node name="New"><Probe/></Node></Scene>)");
    Write("scenes/Extra.xml", R"(<Scene><Node name="Ground"/></Scene>)");
    Build(
        R"(<Node name="Old"><Probe/><Node name="Kept"><Probe persistent="true"/><Node name="Child"/></Node></Node>)");
    Step();
    Probe::Take();
    scenes::Loaded().Add(
        [](const std::string& name, scenes::Mode) { Probe::calls.push_back(name); });

    scenes::Load("Next");
    // No scene has this name, and the request for Next stays in force.
    scenes::Load("Missing");
    EXPECT_TRUE(NodeAt("Old"));
    Step();
    // The old scene is gone before the new one wakes, and Loaded comes between Enable and Start.
    // Kept has moved from Old to the root and hears nothing of it.
    EXPECT_EQ(Probe::Take(), "Old.Disable Old.Destroy New.Awake New.Enable Next New.Start");
    EXPECT_TRUE(NodeAt("/Kept/Child"));

    const auto loading = scenes::LoadAsync("Extra", scenes::Mode::Additive);
    // Holds the load at 0.9, here for five frames, until it is set to true.
    loading->allowActivation = false;
    Step(5);
    EXPECT_EQ(loading->progress, 0.9f);
    loading->allowActivation = true;
    Step();
    EXPECT_TRUE(loading->done && NodeAt("Ground"));
    EXPECT_EQ(scenes::Current(), "Next");
    scenes::Unload("Extra");
    Step();
    EXPECT_TRUE(!NodeAt("Ground") && NodeAt("New"));
}

TEST_F(SceneFilesTest, PrefabsTakeParametersStylesAndEditsAndReferToTheirOwnNodes) {
    Write("styles/test.xml",
          R"(<Styles><Value name="lucky" is="7"/><Probe name="lucky" number="$lucky"/></Styles>)");
    Write("prefabs/Row.xml",
          R"(<Prefab cells="2" badge=""><Node name="Row"><Probe other="@Cell1" friends="@./*"/>
        <Repeat count="$cells"><Node name="Cell$n"><Probe style="lucky"/></Node></Repeat>
        <If set="$badge"><Node name="$badge"/></If></Node></Prefab>)");
    Build(R"(<Node prefab="Row"/>
             <Node name="Long" prefab="Row" cells="3" badge="Star"><Edit path="Cell3"><Probe number="1"/></Edit></Node>
             <Node name="Spawner"><Probe other="prefab:Row"/></Node>)");

    const Ref<Probe> row = NodeAt("Long")->Get<Probe>();
    // @Cell1 is looked up within this copy, although the first Row has a Cell1 too.
    EXPECT_EQ(row->other->Path(), "Long/Cell1");
    ASSERT_EQ(row->friends.size(), 3u);
    EXPECT_EQ(row->friends[1]->number, 7);
    EXPECT_EQ(row->friends[2]->number, 1);
    EXPECT_TRUE(NodeAt("Long/Star"));
    // Built with the defaults: two cells and no node for a badge.
    EXPECT_EQ(NodeAt("Row")->ChildCount(), 2);

    // A prefab reference gives a node that sleeps and serves as a pattern; its copy runs.
    const Ref<Node> dormant = NodeAt("Spawner")->Get<Probe>()->other;
    EXPECT_FALSE(dormant->ActiveInHierarchy());
    EXPECT_TRUE(Instantiate(dormant)->Get<Probe>()->IsRunning());
}

TEST_F(SceneFilesTest, TheCheckNamesEachProblemWithItsLine) {
    Write("scenes/Bad.xml", R"(<Scene><Node name="A">
        <Nothing/>
        <Probe numbr="1" number="x" other="@Gone" onFire="@A.Missing"/>
        <Needy declined="none"/>
        <Node prefab="Loop"/></Node></Scene>)");
    // Holds itself, so building it would never end; the check has to notice that and stop.
    Write("prefabs/Loop.xml", R"(<Prefab><Node><Node prefab="Loop"/></Node></Prefab>)");
    using testing::HasSubstr;
    // One message for each problem, in any order. Setting declined to "none" is a choice and
    // brings no message, unlike leaving `needed` out.
    EXPECT_THAT(CheckScenes(),
                testing::UnorderedElementsAre(
                    HasSubstr("Bad.xml:2: there is no component type Nothing"),
                    HasSubstr(":3: Probe has no field numbr"), HasSubstr(":3: \"x\" is no int"),
                    HasSubstr(":3: \"@Gone\" finds no"), HasSubstr(":3: \"@A.Missing\""),
                    HasSubstr(":4: Needy.needed is not wired"), HasSubstr("Loop holds itself")));
    // Checking must not wake the components.
    EXPECT_EQ(Probe::Take(), "");
}

TEST_F(SceneFilesTest, ResourcesAreOnlyReachedThroughTheIndex) {
    Write("resources/Texts/Hello.txt", "hello");
    Write("secret.txt", "secret");
    // Case does not matter, but a path that leads out of the resources finds nothing, and a folder
    // has to match by its whole name: Text does not list Texts.
    EXPECT_EQ(resources::ReadText("texts/HELLO"), "hello");
    EXPECT_EQ(resources::ReadText("../secret"), std::nullopt);
    EXPECT_EQ(resources::List("Texts", ".txt"), std::vector<std::string>{"Texts/Hello"});
    EXPECT_TRUE(resources::List("Text", ".txt").empty());
}

}  // namespace
}  // namespace engine

// Every staged scene of the broadcast, opened by name as `--scene` opens it, played to its end in
// a real match and left by its way home; and `--scene list` names each of them.

#include <cstdio>
#include <memory>

#include "app/shell/command_line.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "game/foundation/config/scene_names.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/staging/broadcast_stage.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The scenes that `--scene` takes which stage one of the broadcast's scenes.
std::vector<std::string> BroadcastScenes() {
    std::vector<std::string> staged;
    for (const std::string& name : app::SceneNames()) {
        const auto file = engine::resources::FindIn("scenes", name, ".xml");
        if (file &&
            text::Contains(files::Read(*file).value_or(""), "prefab=\"Match/Staged/Broadcast\""))
            staged.push_back(name);
    }
    return staged;
}

/// What the player's program prints for `--scene list`.
std::string SceneList() {
    const std::string command = (paths::Programs() / "orvanta").string() + " --scene list";
    const std::unique_ptr<FILE, int (*)(FILE*)> program(popen(command.c_str(), "r"), pclose);
    std::string printed;
    std::array<char, 4096> chunk{};
    while (program && fgets(chunk.data(), chunk.size(), program.get())) printed += chunk.data();
    return printed;
}

TEST(BroadcastStage, TheSceneListNamesEveryStagedScene) {
    const std::vector<std::string> staged = BroadcastScenes();
    // The toss and intro, the walks in and out, the milestones, the bowler's, the between-ball
    // scenes, the ceremonies, the edge review, the celebration, the replays and the rain.
    EXPECT_GE(staged.size(), 25);
    const std::vector<std::string> printed = text::Split(SceneList(), "\n");
    for (const std::string& name : staged)
        EXPECT_NE(std::ranges::find(printed, name), printed.end()) << name;
    for (const char* name : {"Staged/Toss", "Staged/CatchReplay", "Staged/RainBreak", "GameScene"})
        EXPECT_NE(std::ranges::find(printed, name), printed.end()) << name;
}

class StagedBroadcast : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(StagedBroadcast, OpensByNamePlaysToItsEndAndGoesHome) {
    options.framesPerSecond = 30;
    // As the game's own `--scene` does: the stage opens before anybody has signed in.
    app::StartIn(GetParam(), options.game);
    ASSERT_EQ(options.game.firstScene, GetParam());
    // A new player, whose first lessons are due.
    SignIn(0);
    Drive("wait scene GameScene 90");
    const Ref<BroadcastStage> stage = FindByType<BroadcastStage>();
    ASSERT_TRUE(stage) << "the stage went before the match";
    // The player answers what a scene asks: the toss's call and choice, and the play after the
    // rain. The longest scenes are an over and its replay, and the ceremony's cup final.
    constexpr int kLongestSeconds = 240;
    for (int second = 0; second < kLongestSeconds && !stage->IsOver(); ++second)
        Drive("tap if \"Heads\"\ntap if \"Bat\"\ntap if \"Play on\"\nwait 1");
    ASSERT_TRUE(stage->IsOver()) << GetParam() << " never ended";
    // Played for its own length: a scene that calls back at once has shown nothing.
    EXPECT_GT(stage->SecondsPlayed(), 2) << GetParam();
    EXPECT_TRUE(Shows("WATCH AGAIN") || Shows("NEXT"));
    Drive("tap \"Home\"\nwait scene MainScene_NFTMode 60");
    Step(2);
    EXPECT_FALSE(FindByType<BroadcastStage>(Inactive::Include)) << "the stage ends at home";
}

INSTANTIATE_TEST_SUITE_P(Scenes, StagedBroadcast, testing::ValuesIn(BroadcastScenes()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return text::Split(info.param, "/").back();
                         });

}  // namespace
}  // namespace game

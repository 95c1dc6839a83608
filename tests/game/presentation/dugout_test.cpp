// The batting side's dugout, dressed in the real match scene.

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "support/match_test.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using DugoutTest = MatchTest;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string TextureOf(const Ref<Node>& seat, std::string_view part, int slot = 0) {
    const Ref<Renderer> renderer = seat->FindDescendant(part)->Get<Renderer>();
    const Asset<Material> material = renderer->SharedMaterial(slot);
    return material && material->texture ? material->texture.Name() : "";
}

// The static configuration names the faces' folder; a build that has them shows the faces of the
// innings as it stands. The seats are dressed as the batsman at the crease is: the two padded up
// wore the side's helmet over the figure's own red pads and gloves, and the side's folder of
// costumes dressed every seat in a kit that the men at the crease need not wear.
TEST_F(DugoutTest, ItsSeatsWearTheBattingSidesFacesAndTheKitOfItsBatsmen) {
    EnterMatch();
    ASSERT_TRUE(RunUntil([] { return BattingController::instance->striker->id != 0; }));

    const TemporaryFolder extra;
    const std::filesystem::path resources = extra.path / "resources";
    for (int face = 1; face <= 6; ++face)
        Write(resources / GameData::DIR_FACES / fmt::format("T{}.mat", face),
              R"(<Material texture="characterfacetextures/T36"/>)");
    resources::Mount(extra.path);

    DugoutManager& dugout = *The<DugoutManager>();
    dugout.ShowDugout(true, DugoutPlayers::Reaction::Watch);
    Step();
    const Ref<Node> players = FindNode("DugoutPlace", Inactive::Include)->FindDescendant("Players");
    ASSERT_TRUE(players);
    const Ref<Node> striker = BattingController::instance->striker->goBatsman;
    // The two next in sit in front; the rest behind them, as many as there are of a side of
    // four, so the last seat keeps the face that it has.
    ASSERT_EQ(BattingController::instance->players->size(), 4u);
    for (int seat = 1; seat <= 5; ++seat) {
        const Ref<Node> figure = players->FindDescendant(fmt::format("Seat{}", seat));
        SCOPED_TRACE(seat);
        if (seat <= 2) EXPECT_EQ(TextureOf(figure, "Face_LOD0"), "T36");
        if (seat == 5) EXPECT_NE(TextureOf(figure, "Face_LOD0"), "T36");
        const std::vector<std::string_view> parts =
            seat <= 2 ? std::vector<std::string_view>{"Costume", "Helmet", "Pads", "Gloves"}
                      : std::vector<std::string_view>{"Costume"};
        for (const std::string_view part : parts) {
            for (const char* level : {"_LOD0", "_LOD1"}) {
                const std::string name = fmt::format("{}{}", part, level);
                EXPECT_EQ(TextureOf(figure, name), TextureOf(striker, name)) << name;
            }
        }
    }
    dugout.ShowDugout(false, DugoutPlayers::Reaction::NA);
    Step();
    EXPECT_FALSE(players);
}

}  // namespace
}  // namespace game

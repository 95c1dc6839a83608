// The batting side's dugout, dressed in the real match scene.

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/text.h"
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

// The static configuration names the faces' and the costumes' folders; a build that has them
// dresses every seat from the innings as it stands.
TEST_F(DugoutTest, ItsSeatsWearTheBattingSidesFacesCostumesHelmetsAndPads) {
    EnterMatch();
    ASSERT_TRUE(RunUntil([] { return BattingController::instance->striker->id != 0; }));
    const MatchTeam& team = BattingController::instance->battingTeam;

    const TemporaryFolder extra;
    const std::filesystem::path resources = extra.path / "resources";
    for (int face = 1; face <= 6; ++face)
        Write(resources / GameData::DIR_FACES / fmt::format("T{}.mat", face),
              R"(<Material texture="characterfacetextures/T36"/>)");
    const std::filesystem::path kit =
        resources / GameData::DIR_COSTUMES / text::Lower(team.teamType) / team.id;
    const std::filesystem::path anyPicture = *resources::Find("umpirecostumes/odi", ".png");
    std::filesystem::create_directories(kit);
    std::filesystem::copy_file(anyPicture, kit / (std::string(GameData::COSTUME) + ".png"));
    std::filesystem::copy_file(
        anyPicture, kit / (std::string(GameData::COSTUME_BATSMAN_KEEPER_PROPS) + ".png"));
    resources::Mount(extra.path);

    DugoutManager& dugout = *The<DugoutManager>();
    dugout.ShowDugout(true, DugoutPlayers::Reaction::Watch);
    Step();
    const Ref<Node> players = FindNode("DugoutPlace", Inactive::Include)->FindDescendant("Players");
    ASSERT_TRUE(players);
    // The two next in sit in front; the rest behind them, as many as there are of a side of
    // four, so the last seat keeps the face that it has.
    ASSERT_EQ(BattingController::instance->players->size(), 4u);
    for (int seat = 1; seat <= 5; ++seat) {
        const Ref<Node> figure = players->FindDescendant(fmt::format("Seat{}", seat));
        SCOPED_TRACE(seat);
        if (seat <= 2) EXPECT_EQ(TextureOf(figure, "Face_LOD0"), "T36");
        if (seat == 5) EXPECT_NE(TextureOf(figure, "Face_LOD0"), "T36");
        EXPECT_EQ(TextureOf(figure, "Costume_LOD0"), GameData::COSTUME);
        // The two padded up wear the side's helmets and pads, as its batsmen at the crease do.
        for (const char* part : {"Helmet_LOD0", "Pads_LOD0"}) {
            if (seat <= 2)
                EXPECT_EQ(TextureOf(figure, part), GameData::COSTUME_BATSMAN_KEEPER_PROPS) << part;
        }
    }
    dugout.ShowDugout(false, DugoutPlayers::Reaction::NA);
    Step();
    EXPECT_FALSE(players);
}

}  // namespace
}  // namespace game

/*
 * Checks how the user's game takes over a bowler chosen by the other player, who is played by a
 * puppet. SetUp brings both into a match of one over and stops at the bowler selection. Exchange
 * then writes the puppet's choice into the room's properties, waits until the user's side has it,
 * and only then confirms. The tests compare the bowler who results with the one drawn at first.
 */
#include "engine/core/json_records.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/match_messages.h"
#include "search_test.h"

namespace game {
namespace {

/// The first bowler selection of a match against the puppet.
class BowlerExchangeTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        Search("Marina Maidan", [](Tournament& pot) { pot.overs = 1; });
        Seat(puppet, {});
        Agree(puppet);
        Drive("wait scene GameScene 60\nwait control \"Ready\" 60");
    }

    /// The puppet's choice is in the room, for good, before the user confirms.
    void Exchange(const std::string& puppetsChoice) {
        // The listener goes first, so that the puppet's own reactions to the room can't replace
        // the choice written below.
        puppet.rooms.RemoveListener(puppet);
        const std::string key = fmt::format("BowlerSelection_{}_1", puppet.api.userId);
        // Both properties go in one call, so the wait for the first key also covers its data.
        puppet.rooms.SetRoomProperties(
            {{key, platform::RoomValue(1)}, {key + "_Data", platform::RoomValue(puppetsChoice)}});
        Await([&] { return Rooms().CurrentRoom()->properties.contains(key); });
        Drive("tap \"Ready\"");
        // The selector closes once the exchange is through; the tests read the bowler after that.
        ASSERT_TRUE(RunUntil([] { return !Selector().node->ActiveSelf(); }));
    }

    static BowlerSelector& Selector() { return *MatchManager::Instance->bowlerSelector; }
    static int BowlerId() { return MatchManager::Instance->scoreController->BowlerId(); }

    Puppet puppet{Member("bob")};
};

TEST_F(BowlerExchangeTest, AChoiceMadeBeforeTheUsersDecidesWhoBowlsAndWithWhichCards) {
    const auto& side = *MatchManager::Instance->xmlGamePlayers->OpponentTeam.players;
    // Picks a player other than the drawn one, so that the test can't pass by chance. The index
    // sent is one below the place in the side: 0 means player 1, and 1 means player 2.
    const int index = side.at(1).id == Selector().bowlerItem->GetProfile().id ? 1 : 0;
    const int chosen = side.at(index + 1).id;
    Exchange(json::Write(BowlerSelectionData{index, chosen, {}, {"1_2", "junk", "6_5"}}));
    EXPECT_EQ(BowlerId(), chosen);
    // Each card reads as ball and card number: "1_2" becomes 1 to 2. The entry that doesn't fit is
    // dropped without losing those around it.
    EXPECT_EQ(Store().currOverBallNft, (std::map<int, int>{{1, 2}, {6, 5}}));
}

TEST_F(BowlerExchangeTest, AnUnreadableChoiceLeavesTheDrawnBowler) {
    // Read before the exchange, which could change the selector's item.
    const int drawn = Selector().bowlerItem->GetProfile().id;
    Exchange("no record");
    EXPECT_EQ(BowlerId(), drawn);
}

}  // namespace
}  // namespace game

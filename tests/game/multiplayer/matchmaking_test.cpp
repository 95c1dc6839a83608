/*
 * Plays the search for an opponent from the lobby, or from a shared link, up to the countdown, and
 * checks what each outcome does to the scene, the room and the account. Search enters a pot, after
 * an optional change to it, and Drive then acts on the screen by script. Where a human opponent is
 * needed, a Puppet is seated once the search is running, and Await lets the room catch up before
 * the next check. Tests about money read the balance before the entry and compare it with a fresh
 * reading afterwards, so a charge, a refund and a double booking can be told apart.
 */
#include <cerrno>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/session/auth/damaged_files_popup.h"
#include "game/session/records/game_auth.h"
#include "game/session/records/score_upload.h"
#include "game/session/services/dynamic_link_creator.h"
#include "game/tournaments/prizes/prize_lines.h"
#include "platform/storage/data_files.h"
#include "protocol/refusals.h"
#include "search_test.h"
#include "server/rules/pot.h"
#include "server/rules/rulebook.h"

namespace game {
namespace {

using MatchmakingTest = SearchTest;

TEST_F(MatchmakingTest, EachKindOfPotFallsBackOnABotWithAWholeTeam) {
    for (const char* pot : {"Marina Maidan", "Quick Duel", "Daily Dash"}) {
        SCOPED_TRACE(pot);
        Search(pot);
        Drive("wait text \"Get ready to bat\" 40");
        // A bot is played in score mode, while the test with a seated puppet on "Daily Dash"
        // expects kFormatPlayerVsPlayer.
        EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatScoreMode);
        EXPECT_TRUE(Store()._updateScoreHelper->is_bot);
        EXPECT_FALSE(Store()._gameAuth->game_key.empty());
        EXPECT_GE(Store().Get_OpponentTeam().size(), 2u);
        EXPECT_FALSE(Store().opponentPlayerData.name.empty());
        EXPECT_TRUE(Shows(Store().opponentPlayerData.name));
        // The next pot is searched by the same game, so the connection of this round is closed
        // first.
        Rooms().Disconnect();
    }
}

TEST_F(MatchmakingTest, ACancelledSearchIsRefundedAndTakesNoBotMeanwhile) {
    const int points = user.Points();
    // With bot_timing at 1, a bot would fall due well within the 6 that the script waits after the
    // cancel. A search that lived on would then show as a scene other than OneVsOne.
    Search("Quick Duel", [](Tournament& pot) { pot.bot_timing = 1; });
    // The stake of one dollar, 10,000 points, is gone as soon as the search runs. Without this
    // check the equality after the cancel would also hold if nothing had been charged.
    EXPECT_EQ(user.Points(), points - kPointsInDollar);
    Drive("tap \"Cancel\"\nwait scene OneVsOne\nwait 6");
    EXPECT_EQ(scenes::Current(), scene_names::kOneVsOne);
    EXPECT_EQ(user.Points(), points);
    EXPECT_FALSE(Rooms().IsConnected());
}

TEST_F(MatchmakingTest, WithoutBotsALonelySearchIsCalledOff) {
    const int coins = user.Coins();
    Search("Marina Maidan", [](Tournament& pot) { pot.is_bot = false; });
    Drive("wait text \"No Opponents found\"");
    // The balance was read before the search, so this holds whether the fee was given back or not
    // taken at all.
    EXPECT_EQ(user.Coins(), coins);
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesDuringTheCountdownStopsTheStart) {
    const int coins = user.Coins();
    Puppet puppet(Member("bob"));
    Search("Marina Maidan");
    Seat(puppet);
    Agree(puppet);
    Drive("wait text \"Get ready to bat\"");
    puppet.rooms.LeaveRoom();
    // Waits until the user's own client has seen the departure, so that the text awaited next is a
    // reaction to it.
    Await([] { return Rooms().PlayerCount() == 1; });
    // The extra 5 after the notice gives a start that was not stopped the time to load another
    // scene, which the scene check would catch.
    Drive("wait text \"No Opponents found\"\nwait 5");
    EXPECT_EQ(scenes::Current(), scene_names::kMatchmaking);
    EXPECT_EQ(user.Coins(), coins);
}

TEST_F(MatchmakingTest, ATournamentsHostGetsTheTicketForBothAndKeepsItsKeyOutOfTheLog) {
    std::string logged;
    // The listener writes to a local string by reference, so it has to be taken off before the
    // test returns.
    log::SetListener([&](log::Level, std::string_view text) { logged += text; });
    Puppet puppet(Member("bob"));
    Search("Daily Dash");
    // The profile claims a user id that is not the puppet's. The check of opponent_id below
    // expects the id of the puppet's account all the same, so the claim must not be what the
    // upload relies on.
    Seat(puppet, {{room_keys::kUserName, "Bob"}, {room_keys::kUserId, "somebody else"}});
    Drive("wait text \"Get ready to bat\"");
    log::SetListener({});

    // The key reaches the opponent through the room's properties, so it is read from the puppet's
    // copy of the room and not from the user's store.
    Await([&] { return puppet.rooms.CurrentRoom()->properties.contains(room_keys::kGameKey); });
    const std::string key =
        room_keys::TextOf(puppet.rooms.CurrentRoom()->properties, room_keys::kGameKey);
    EXPECT_EQ(Store()._gameAuth->game_key, key);
    EXPECT_EQ(Store()._updateScoreHelper->opponent_id, puppet.api.userId);
    EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatPlayerVsPlayer);
    EXPECT_TRUE(Shows("BOB"));
    // Shows that the listener did hear the ticket being logged; with an empty log the next check
    // would pass for nothing. An empty key would fail there, since every text contains the empty
    // string.
    EXPECT_THAT(logged, testing::HasSubstr(room_keys::kGameId));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(key)));
}

TEST_F(MatchmakingTest, ADroppedLineEndsTheSearchWithAWayBack) {
    Search("Quick Duel");
    line.Drop();
    Await([] { return !Rooms().IsConnected(); });
    Drive("wait text \"has been disconnected\"\ntap \"OK\"\nwait scene OneVsOne");
}

// The game's own server could not keep the stadium's ticket for a full disk. The saved files'
// popup says so with the folder and the mend, and the search goes back to the stadiums under it,
// where the search's notice of the server's words stood there as a second.
TEST_F(MatchmakingTest, ATicketRefusedForAFullDiskIsToldOnceAndTheSearchGoesBack) {
    // As the game notes each refusal of its own server for a full disk.
    platform::DataFiles::NoteSaved(DamagedFilesPopup::kServerRecords);
    // ENOSPC is the system's error for a device with no space left, and the popup's words depend
    // on the cause noted here.
    platform::DataFiles::NoteFailedSave(DamagedFilesPopup::kServerRecords, ENOSPC);
    // The doubled braces are fmt's escape for single ones, so the body is a JSON object with
    // "error" and "message".
    line.Refuse("gameauth",
                fmt::format(R"({{"error":true,"message":"{}"}})", protocol::kFullDiskRefusal));
    const int coins = user.Coins();
    // This test loads the matchmaking scene itself instead of calling Search, so it has to fetch
    // the pot and put it into the store before the scene starts.
    const auto pots = json::FromValue<TournamentGroup>(user.api.Get("v1/user/getpots").Ok());
    Store().EncryptSessionTournamentData(
        FindBy(pots.ongoing, &Tournament::name, "Marina Maidan").value());
    scenes::Load(scene_names::kMatchmaking);
    Drive("wait 5");
    EXPECT_TRUE(Shows("The game's own server could not save what you did last"));
    EXPECT_FALSE(Shows(protocol::kFullDiskRefusal)) << "a second notice";
    Drive("tap DamagedFiles/Popup/Frame/Buttons/Ok\nwait scene NFT_TournamentScene 10\nwait 1");
    EXPECT_FALSE(Shows("could not save")) << "told once";
    EXPECT_EQ(user.Coins(), coins);
}

// Finds hidden nodes too. The path must lead to a node with a ui::Label, as the result is used
// without a test for null.
std::string TextAt(std::string_view path) {
    return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
}

// A duel's entry and prize were shown in dollars, "1" and "1.8", beside a dollar balance of 0,
// while the server took and paid tokens. The lobby now shows them in the tokens that its top bar
// counts, the same figures that the server takes at the start and pays to the winner.
TEST_F(MatchmakingTest, TheLobbyShowsTheTokensThatADuelTakesAndPays) {
    scenes::Load(scene_names::kOneVsOne);
    Drive("wait control Detail/Play\nwait 2");
    const int points = user.Points();
    EXPECT_EQ(TextAt("Points/Text"), "<sprite=0> " + std::to_string(points));
    // Looks the duel up by the name on the screen, so the figures below belong to whichever duel
    // the lobby has put in the detail.
    const Tournament duel = FindBy(Store().DecryptedAllTournamentData()->ongoing, &Tournament::name,
                                   TextAt("Detail/Name"))
                                .value();
    // The expected prize comes from the server's own rules and its own WinnersShare, not from the
    // client's pot, so a client that reckons differently is caught.
    const server::Rulebook rules = server::Rulebook::Load(engine::paths::Content() / "data");
    // paidAmount is in dollars: an entry of 1 gives 1 * 10000 = 10000 tokens, shown as "10,000".
    const int stake = duel.paidAmount * kPointsInDollar;
    const int prize =
        server::WinnersShare(*server::Pot::Find(rules, duel._id, Time::Utc())->rules, stake);
    EXPECT_EQ(TextAt("Detail/Entry/Text"), text::Number(stake, "N0"));
    EXPECT_EQ(TextAt("Detail/Prize/Text"), text::Number(prize, "N0"));
    // The first public card is the duel that the detail shows, and the sprite is the token's.
    EXPECT_EQ(TextAt("PublicCard(Clone)/Entry/Text"), text::Number(stake, "N0") + " <sprite=0>");
    EXPECT_EQ(TextAt("PublicCard(Clone)/Prize/Text"), text::Number(prize, "N0") + " <sprite=0>");

    Drive("tap Detail/Play\nwait scene SceneTeamSel_MP_ScoreMode 30");
    // The stake is checked only once the user is in a room; an ASSERT, because without one the
    // balance below would say nothing.
    ASSERT_TRUE(RunUntil([] { return Rooms().InRoom(); }));
    EXPECT_EQ(user.Points(), points - stake);
}

TEST_F(MatchmakingTest, TheLobbyRefusesBadCodesAndPlaysTheStakeThatItShows) {
    const int points = user.Points();
    scenes::Load(scene_names::kOneVsOne);
    // The two bad codes are refused in different ways: the first by a text in the dialog, the
    // second by a popup, after which "Find room" must be usable again. Stake3 then selects three
    // dollars, 3 * 10000 = 30,000 tokens.
    Drive(R"drive(
        wait control PrivateCard(Clone)/Join
        tap PrivateCard(Clone)/Join
        tap JoinRoom/Code
        type "abcdefg"
        tap "Find room"
        wait text "please enter a valid code" 1
        tap JoinRoom/Code
        type "h"
        tap "Find room"
        wait control GameAuthErrorPopup/Frame/Buttons/Ok
        tap GameAuthErrorPopup/Frame/Buttons/Ok
        wait control "Find room" 1
        tap TopBar/Back
        wait 2
        tap PrivateCard(Clone)/Create
        tap Fixed/Stake3
        wait text "30,000")drive");
    // The prize is in tokens, as the stake beside it and what the server pays the winner.
    const server::Rulebook rules = server::Rulebook::Load(engine::paths::Content() / "data");
    const int prize = server::WinnersShare(
        *server::Pot::Find(rules, Store().Pot()._id, Time::Utc())->rules, 3 * kPointsInDollar);
    EXPECT_EQ(TextAt("CreateRoom/Stake/Text"), "<sprite=0>30,000");
    EXPECT_EQ(TextAt("CreateRoom/Prize/Text"), "<sprite=0>" + text::Number(prize, "N0"));
    Drive(R"drive(
        tap "Create room"
        wait node RoomCode)drive");
    // What the server took must equal the stake that was on the screen, 30,000.
    EXPECT_EQ(user.Points(), points - 3 * kPointsInDollar);
    EXPECT_TRUE(Shows(Store()._gameAuth->roomCode));
}

TEST_F(MatchmakingTest, AnEntryWaitsAMinuteAtMostForTheBalance) {
    const int points = user.Points();
    scenes::Load(scene_names::kOneVsOne);
    Drive("wait control PrivateCard(Clone)/Create\nwait 2\ntap PrivateCard(Clone)/Create");
    // As after a fetch that failed.
    Store().Balance.reset();
    // Together with the next script this brackets the limit: no error after 55, but one within the
    // 10 that follow, so the wait ends between 55 and 65.
    Drive("tap \"Create room\"\nwait 55");
    EXPECT_FALSE(Shows("Network Error")) << "still waiting";
    Drive(R"drive(
        wait text "Network Error" 10
        tap GameAuthErrorPopup/Frame/Buttons/Ok
        wait control "Create room" 1)drive");
    // Giving up on the balance must come before any charge, so the points are untouched.
    EXPECT_EQ(user.Points(), points);
}

TEST_F(MatchmakingTest, ASharedLinkLeadsFromTheStartToTheHostsInvitation) {
    // The ticket's overs of 2 and paidAmount of 4 come back in the invitation as "2 OVERS MATCH
    // FOR $4", which shows that the text is built from the host's ticket.
    const Json ticket = Member("bob")
                            .Post("v2/onevsone/user/gameauth",
                                  {{"pot_id", "friends-duel"}, {"overs", 2}, {"paidAmount", 4}})
                            .Ok();
    // The link is a start option, so it is set before Quit() ends the running game and is there
    // when the game starts again.
    options.game.link = DynamicLinkCreator::GenerateLongDynamicLink(
        DynamicLinkCreator::DynamicLinkType::OneVsOnePrivateRoomCode, "friends-duel",
        ticket["roomCode"].AsString());
    Quit();
    // The host has a ticket, but no room.
    Drive(R"drive(
        wait scene OneVsOne 60
        wait control "Find room"
        tap "Find room"
        wait text "2 OVERS MATCH FOR $4"
        wait 1
        tap "JOIN"
        wait text "Invalid code / room has been closed!")drive");
}

}  // namespace
}  // namespace game

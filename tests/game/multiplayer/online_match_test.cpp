/*
 * Plays whole matches against a Puppet and checks the result screen, the upload and the account
 * after drops, lost answers, departures, ties and malformed data. Begin takes a test from the
 * search into the game scene, where Drive bats and the puppet answers each checkpoint that the
 * user writes to the room. What it answers is set through puppet.answer, which has to be in place
 * before the match starts and decides who wins. The flags of line disturb the connection or the
 * upload, and the account's coins show what the server booked in the end.
 */
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "search_test.h"

namespace game {
namespace {

using platform::RoomValue;

/// A stadium match of one over against the puppet.
class OnlineMatchTest : public SearchTest {
protected:
    // Reads the coins before the search takes the fee, so later checks compare with the balance
    // before entry. The puppet can be seated only once the search runs, and must agree before the
    // game scene loads.
    void Begin(const platform::RoomProperties& profile = {}) {
        coins = user.Coins();
        Search("Marina Maidan", [](Tournament& pot) { pot.overs = 1; });
        Seat(puppet, profile);
        Agree(puppet);
        Drive("wait scene GameScene 60");
    }

    /// Makes the puppet's innings one first ball of so many runs.
    void PuppetScores(int runs) {
        puppet.answer = [runs](const std::string& key, const RoomValue& same) {
            if (!IsBallRecord(key)) return same;
            // The total stands first. For runs of -90 and ball 3 the entry is
            // "-90/_-90/0_1_0_3_0/_0_0_0". The same total on every ball keeps the innings at the
            // first ball's score, and -90 is below whatever the user bats, so the user wins.
            return RoomValue(fmt::format("{0}/_{0}/0_1_0_{1}_0/_0_0_0", runs, BallOf(key)));
        };
    }

    static bool IsBallRecord(const std::string& key) {
        return key.starts_with("BallCompleted_") && key.ends_with("_Data");
    }
    // Takes the piece before the last, so a key ending in "_3_Data" gives 3 however many
    // underscores come earlier. Call it only for keys that pass IsBallRecord, since std::stoi
    // throws on a piece that is no number.
    static int BallOf(const std::string& key) {
        const std::vector<std::string> pieces = text::Split(key, "_");
        return std::stoi(pieces.at(pieces.size() - 2));
    }

    static MultiplayerGameManager& Match() { return *MultiplayerGameManager::Instance; }
    static const LevelOverData& Result() { return The<LevelOver_UIController>()->Data(); }

    void AwaitResultScreen() { Drive("wait control Stage/Buttons/Home 300"); }

    // Member needs the running server, which exists by now because base classes are constructed
    // before members.
    Puppet puppet{Member("bob")};
    // The balance before the fee; a test that does not call Begin sets it itself if it needs it.
    int coins = 0;
};

TEST_F(OnlineMatchTest, AShortDropResumesAndALostUploadAnswerIsRetriedAndPaysOnce) {
    PuppetScores(-90);
    Begin();
    const int powerUps = user.User()["nonVrd2xPowerup"].AsInt();
    // The button is tapped twice for one ball, yet the last check of this test allows only one
    // power-up to be spent.
    Drive(
        "bat 1\nwait control DoubleRunsButton\ntap DoubleRunsButton\ntap DoubleRunsButton\nbat 1");
    EXPECT_FALSE(Store().DoubleRunsEnabled) << "a power-up covers one ball";
    line.Drop();
    Await([] { return !Rooms().InRoom(); });
    // Set before the innings ends, so that the first upload already runs into it.
    line.losesUploadAnswers = true;
    Drive("bat all\nwait control \"RETRY\" 120");
    // One over is 6 balls: the drop has neither swallowed a ball nor made one count twice.
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), 6);

    // Cleared before the tap, or the retry would lose its answer as well.
    line.losesUploadAnswers = false;
    Drive("tap \"RETRY\"");
    AwaitResultScreen();
    EXPECT_TRUE(Result()._isWon);
    EXPECT_EQ(Result().dl_method, 0);
    EXPECT_EQ(Result().totalRun_Player, MatchManager::Instance->scoreController->RunsTaken());
    EXPECT_EQ(Result().totalRun_Opponent, "-90");
    // The fee of 50 is taken at the start, so a net gain of 50 means that 100 was paid. A second
    // payment for the retried upload would leave 150 more than before.
    EXPECT_EQ(user.Coins(), coins + kStadiumFee);
    EXPECT_EQ(user.User()["nonVrd2xPowerup"], powerUps - 1);
}

TEST_F(OnlineMatchTest, AWinInAKitBagTournamentIsUploadedOnTheHostsTicketAndBringsItsBag) {
    PuppetScores(-90);
    Search("Daily Dash", [](Tournament& pot) { pot.overs = 1; });
    // Begin is not used here, as it enters the stadium pot. If this pot brought no kit bag, the
    // wait for one below could not succeed, hence the ASSERT.
    ASSERT_EQ(Store().Pot().is_kitbag_pot, 1);
    Seat(puppet);
    Drive("wait scene GameScene 60\nbat all");
    ASSERT_TRUE(RunUntil([] { return Store().GetWinResultKitBag() != nullptr; }));
    EXPECT_TRUE(Result()._isWon);
    EXPECT_EQ(Result().totalMatchConnected, 1);
    EXPECT_EQ(Store().Pot().totalMatchConnected, 1);
}

TEST_F(OnlineMatchTest, ALongDropIsALossThatIsNotUploaded) {
    Begin();
    Drive("bat 1");
    // Set before the drop so that attempts to reconnect fail too; with Drop() alone, as in the
    // short drop above, the match resumes.
    line.isDown = true;
    line.Drop();
    Await([] { return !Rooms().InRoom(); });
    // Failed attempts come a second of wall time apart.
    Drive("speed 10\nwait text \"could not be restored\" 120");
    EXPECT_FALSE(Shows("RECONNECTING")) << "the popup has the last word";
    Drive("tap \"OKAY\"");
    AwaitResultScreen();
    EXPECT_FALSE(Result()._isWon);
    EXPECT_EQ(Result().disConnectionMessage, "YOUR CONNECTION HAS BEEN LOST!");
    EXPECT_EQ(user.Coins(), coins - kStadiumFee);
    // No score went up, so the account keeps no experience or rating of the match.
    EXPECT_FALSE(Result().isCounted);
    Drive("wait text \"Not counted\" 10");
}

// The win's coins arrive although the player left the failed upload by HOME.
TEST_F(OnlineMatchTest, AWinLeftByHomeWhileItsUploadFailsIsPaidOnceTheServerTakesIt) {
    PuppetScores(-90);
    Begin();
    // Here the upload itself is lost, so the server knows of no win and the account is still short
    // of the fee after HOME.
    line.losesUploads = true;
    Drive("bat all\nwait control \"RETRY\" 120");
    EXPECT_TRUE(Shows("your result is kept"));
    Drive("tap \"HOME\"\nwait scene MainScene_NFTMode 60");
    EXPECT_EQ(user.Coins(), coins - kStadiumFee);

    // Nothing is tapped from here on: the game has to send the kept result again by itself from
    // the main scene.
    line.losesUploads = false;
    Drive("wait text \"has been counted\" 60\nwait 1");
    EXPECT_EQ(user.Coins(), coins + kStadiumFee);
    // The wallet that the game holds must have followed the server's, not just the account.
    EXPECT_EQ(Store().User().nonVrdWallet.coins, user.Coins());
}

TEST_F(OnlineMatchTest, AnOpponentWhoIsGoneBeforeTheHandshakeAbandonsTheMatch) {
    // Begin would wait for the game scene, which is too late here: the puppet has to leave while
    // the match is still loading.
    coins = user.Coins();
    Search("Marina Maidan");
    Seat(puppet);
    Agree(puppet);
    Drive("wait scene SceneLoadingMatch");
    puppet.rooms.LeaveRoom();
    Await([] { return Rooms().PlayerCount() == 1; });
    Drive("wait text \"abandoned\" 60\ntap \"HOME\"\nwait scene MainScene_NFTMode 60");
    EXPECT_EQ(user.Coins(), coins);
}

TEST_F(OnlineMatchTest, ATieGoesToASuperOver) {
    // Balls 1 to 6 are mirrored, which makes the tie. From ball 7, the first of the super over,
    // "99/" goes in front of the user's entry, so 99 is read as the total and the user loses.
    // BallOf runs only after IsBallRecord has passed the key.
    puppet.answer = [](const std::string& key, const RoomValue& same) {
        // Ball for ball the user's innings, and then far ahead.
        return IsBallRecord(key) && BallOf(key) > 6 ? RoomValue("99/" + std::get<std::string>(same))
                                                    : same;
    };
    Begin();
    Drive("bat 6");
    EXPECT_EQ(Match().playerOvers->Text(), "OVER:1.0/1");
    ASSERT_TRUE(RunUntil([] { return Match().isSuperOver(); }, 60));
    EXPECT_EQ(Match().playerOvers->Text(), "SUPER OVER");
    // Sets the two strategic values directly to reach both outcomes: the higher first value gives
    // -1, the higher second value 0.
    Match().SetBowlerStrategicValues(2, 1);
    EXPECT_EQ(Match().OutcomeForSuperOver(), -1);
    Match().SetBowlerStrategicValues(1, 2);
    EXPECT_EQ(Match().OutcomeForSuperOver(), 0) << "the weaker bowler's side is bowled at";
    Drive("bat all");
    AwaitResultScreen();
    // The super over's 6 balls are counted on top of the first 6.
    EXPECT_EQ(MatchManager::Instance->scoreController->BallsComplete(), 12);
    EXPECT_FALSE(Result()._isWon);
}

TEST_F(OnlineMatchTest, MalformedRoomDataNeitherCrashesNorStallsTheMatch) {
    // Mixes values that are no strings, separators with nothing between them, text where numbers
    // could stand, and the limits of a 32-bit int, where one step further overflows.
    const std::vector<RoomValue> junk{"x",
                                      "_",
                                      "1/2_3_a_b_c",
                                      7,
                                      true,
                                      1.5f,
                                      "{\"id\":[]}",
                                      "True_3_nan,1,2",
                                      "True_999_1,2,3",
                                      "True_2147483647_",
                                      "2147483647",
                                      "-2147483648",
                                      "2147483647/2147483647/_/_9_9_9_9_999_9_9"};
    // The counter lives in the lambda, which is why it is mutable. It goes through the 13 values
    // in turn and starts over, so the fourteenth "_Data" key gets "x" again.
    puppet.answer = [&, next = size_t(0)](const std::string& key, const RoomValue&) mutable {
        return key.ends_with("_Data") ? junk[next++ % junk.size()] : RoomValue("soon");
    };
    Begin({{"FYRLIVE_PROFILEPIC_ID", "many"},
           {"FYRLIVE_SQUAD_DATA", R"({"playingIV":[{"cardId":"?"}]})"},
           {"FYRLIVE_FLAG", "../../x"},
           {"FYRLIVE_JERSEY", 3},
           {room_keys::kUserName, "<sprite=99><color=zz>"},
           {PlayerDataContainer::kPropertyKey,
            R"({"profileIndex":99,"mmr":-5,"oppoTeam":[{},{}]})"}});
    // A well-formed choice, but before the first selection: over the wire it might come too late.
    const int bowler = MatchManager::Instance->xmlGamePlayers->OpponentTeam.players->back().id;
    platform::RoomListener& listener = Match();
    // Handed straight to the listener, so it is there before the first ball. Code 2 is sent again
    // below, then with junk in place of a selection.
    listener.OnRoomEvent(2, json::Write(BowlerSelectionData{.id = bowler}));
    Drive("bat 1");
    const auto others = platform::RoomClient::CallTarget::Others;
    // Sends each of the 13 values under each of the 10 codes, 130 events in all, while the match
    // is running.
    for (const RoomValue& payload : junk) {
        for (const int code : {2, 10, 33, 43, 44, 45, 46, 47, 99, 200})
            puppet.rooms.RaiseEvent(code, payload);
    }
    for (const char* call :
         {room_keys::kShowEmoji, room_keys::kShowSpecialShot, room_keys::kRematch,
          room_keys::kShowResult, room_keys::kShowForfeitResult, "LoadHome"}) {
        // Each call goes out without arguments first, so a handler that expects one is tried with
        // an empty list as well.
        puppet.rooms.CallRemote(call, others);
        for (const RoomValue& argument : std::vector<RoomValue>{-1, 8, 1 << 30, "1"})
            puppet.rooms.CallRemote(call, others, {argument});
    }
    Drive("bat all");
    AwaitResultScreen();
    // The profile gave an index of 99, which has to end as 0 instead of reaching the result
    // screen.
    EXPECT_EQ(Result().profileIndex_opponent, 0);
    // Member already played two matches for the account when it was made, so this one is the
    // third; a refused upload would leave 2.
    EXPECT_EQ(user.User()["nonVrdStats"]["totalMatches"], 3) << "the upload went through";
}

TEST_F(OnlineMatchTest, EmojiTravelBothWaysAndAbsencesAddUpWithinABall) {
    // Keeps the arguments of the latest remote call that reaches the puppet's client. It is a
    // local, so it is removed as a listener before the test ends.
    struct Ear : platform::RoomListener {
        void OnRemoteCall(const std::string&, const std::vector<RoomValue>& arguments) override {
            heard = arguments;
        }
        std::vector<RoomValue> heard;
    } ear;
    puppet.rooms.AddListener(ear);
    Begin();
    Drive("wait control OpenFaces 120\ntap OpenFaces\ntap Faces/Emoji4\nwait node OwnEmoji 1");
    Await([&] { return !ear.heard.empty(); });
    EXPECT_EQ(ear.heard, std::vector<RoomValue>{4});
    puppet.rooms.RemoveListener(ear);
    puppet.rooms.CallRemote(room_keys::kShowEmoji, platform::RoomClient::CallTarget::Others, {2});
    Await([] { return bool(FindNode("OpponentEmoji")); });

    // Moves the server's time while the game is minimised, so an absence of some seconds is over
    // at once. The time must change between the two calls, or the game would see no absence.
    const auto stayAway = [&](double seconds) {
        World::Current().SetMinimised(true);
        Store().SetServerTime(Store().GetServerTime().AddSeconds(seconds).ToString());
        World::Current().SetMinimised(false);
    };
    // 6 seconds alone are allowed. The 5 that follow are fewer still, so the match can end only
    // because the two are added up to 11.
    stayAway(6);
    EXPECT_FALSE(Match().isResultShown);
    stayAway(5);
    Drive("wait text \"away from the game\" 1");
    EXPECT_FALSE(Rooms().IsConnected());
}

/// On a screen taller than the result's own layout, which stands in the middle.
class FourByThreeMatchTest : public OnlineMatchTest {
protected:
    // Set in the constructor, so the size is in the options before the test starts the game.
    FourByThreeMatchTest() { options.size = {1440, 1080}; }
};

TEST_F(FourByThreeMatchTest, AnOpponentWhoLeavesIsNotedJustUnderTheButtonsOfTheWin) {
    Begin();
    Drive("bat 2");
    puppet.rooms.LeaveRoom();
    Await([] { return Rooms().PlayerCount() == 1; });
    Drive("wait text \"win by default\" 60\ntap \"OKAY\"\nwait control Stage/Buttons/Home 300");
    EXPECT_TRUE(Result()._isWon);
    const ui::Box note = ui::Rect::Of(FindNode("Notices/DefaultWin"))->ScreenBox();
    const ui::Box buttons = ui::Rect::Of(FindNode("Stage/Buttons/Home"))->ScreenBox();
    // Pixels, y up.
    EXPECT_LE(note.max.y, buttons.min.y);
    // With the buttons' lower edge at 200, the note's top must lie above 170 and no higher than
    // 200: close to the buttons without covering them.
    EXPECT_GT(note.max.y, buttons.min.y - 30);
    EXPECT_GE(note.min.y, 0);
}

}  // namespace
}  // namespace game

/*
 * Pins down how a pot's own fields decide its mode, reward and countdowns, and how a group of pots
 * becomes filtered, ordered lists. The record's rules run as plain tests without a session. The
 * countdowns and the choice of the session's pot go through the store, so the server's time has to
 * be set before a countdown is read, and the pots handed over before one is chosen by id.
 */
#include "game/tournaments/records/tournament_group.h"
#include "support/session_test.h"

namespace game {
namespace {

using PotsTest = SessionTest;

std::string Ids(const std::vector<Tournament>& pots) {
    std::string ids;
    for (const Tournament& pot : pots) ids += pot._id;
    return ids;
}

TEST(Pots, GroupAndCategoryDecideTheMode) {
    using enum GameMode;
    const std::tuple<const char*, const char*, GameMode> cases[] = {
        {"", "BATTLE", VRD},          {"vrd", "battle", OneVsOne},
        {"VRD", "NonVrd", NonVrd},    {"VRD", "PRACTICE", PracticeMode},
        {"VRD", "weekly", VRD},       {"NonVrd", "Battle", PlayStore},
        {"NONVRD", "", PracticeMode}, {"WorldCup", "BATTLE", WorldCup}};
    for (const auto& [group, category, mode] : cases) {
        EXPECT_EQ((Tournament{.tournament_category = category, .tournamentGroupType = group}
                       .GetGameMode()),
                  mode)
            << group << " " << category;
    }
}

// Two stakes of 100 pay 180, not the 190 that one flat deduction of 10 would leave. Without the
// private room the stored rewardAmount is returned unchanged.
TEST(Pots, APrivateRoomPaysBothStakesLessTheFee) {
    Tournament pot{.paidAmount = 100, .serviceFee = 10, .rewardAmount = 7};
    EXPECT_EQ(pot.GetRewardAmount(), 7);
    pot.roomType = "Private";
    EXPECT_FLOAT_EQ(pot.GetRewardAmount(), 180);
}

TEST(Pots, ListsAreFilteredAndOrdered) {
    const auto duel = [](const char* id, const char* group, float stake, int level,
                         const char* room = "") {
        return Tournament{._id = id,
                          .is_ongoing = 1,
                          .tournament_category = "BATTLE",
                          .tournamentGroupType = group,
                          .roomType = room,
                          .paidAmount = stake,
                          .kitRoomLevel = level};
    };
    TournamentGroup group{
        .upcoming = {duel("u", "VRD", 0, 0)},
        .ongoing = {duel("a", "vrd", 50, 0), duel("b", "NONVRD", 10, 2), duel("c", "nonvrd", 10, 1),
                    duel("d", "VRD", 99, 0, "PRIVATE")},
        .completed = {duel("x", "VRD", 0, 0)}};
    EXPECT_EQ(Ids(group.GetAllVrdTournaments()), "adxu");
    // The private duel d leads despite its high stake; u and x are battles too, but are not
    // ongoing.
    EXPECT_EQ(Ids(group.GetAllOneVsOneTournament()), "dbca");
    // With equal stakes, kitRoomLevel 1 comes before 2.
    EXPECT_EQ(Ids(group.GetAllPlaystoreTournament()), "cb");
    group.Remove_NVRDTorunament();
    EXPECT_EQ(Ids(group.ongoing), "ad");
}

TEST_F(PotsTest, CountdownsRunOnTheServersClockEvenWhilePaused) {
    // These 3 seconds pass before the clock is set and must not count: with them the first text
    // would be 1h 0m 58s.
    RunFor(3);
    Store().SetServerTime(R"("2031-03-01T09:30:00.000Z")");
    const Tournament pot{.start_date_time = "2031-03-01T09:30:00Z",
                         .end_date_time = "2031-03-01T10:31:03Z",
                         .battleStartTime = "2031-03-01T09:29:02Z"};
    // At the very second of its start a pot has not started yet.
    EXPECT_FALSE(pot.IsTournamentStarted());
    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(pot.IsTournamentStarted());
    // The clock now reads 09:30:02, so the end is 3661 seconds away and the battle's start 60
    // seconds past.
    EXPECT_EQ(pot.TimeLeftText(), "1h 1m 1s ");
    EXPECT_EQ(pot.OneVsOneStartTimeText(), "-1m ");
    EXPECT_EQ(pot.OneVsOneAddOneDayStartTimeText(), "23h 59m 0s ");
}

TEST_F(PotsTest, TheSessionsPotIsChosenByIdAndAloneSetsTheMode) {
    Store().SetGameMode(GameMode::PlayStore);
    EXPECT_EQ(Store().GetCurrentGameMode(), GameMode::VRD);
    EXPECT_TRUE(Store().IsQZTournament());

    Store().EncryptAllTournamentData(
        {.upcoming = {{._id = "a"}},
         .completed = {{._id = "a", .tournamentGroupType = "WORLDCUP"}}});
    // Both lists hold an "a"; the mode comes from the completed one.
    Store().EncryptSessionTournamentData("a");
    // An unknown id leaves the earlier choice standing.
    Store().EncryptSessionTournamentData("unknown");
    EXPECT_EQ(Store().GetCurrentGameMode(), GameMode::WorldCup);
    EXPECT_FALSE(Store().IsQZTournament());
    Store().EncryptSessionTournamentData("");
    EXPECT_FALSE(Store().SessionTournament());
}

}  // namespace
}  // namespace game

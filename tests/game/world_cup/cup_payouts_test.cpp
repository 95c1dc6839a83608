// The server pays a World Cup run the place that its results give: the game's own runs, saved as
// the game saves them, against the real server.
#include "decided_match.h"
#include "engine/core/json_records.h"
#include "engine/core/random.h"
#include "game/offline_modes/world_cup/rules/tournament_run.h"
#include "server/rules/cup_progress.h"
#include "server/server_test.h"
#include "server/store/database.h"

namespace game {
namespace {

constexpr const char* kLeague = "world-cup-medium";
constexpr int kEntryFee = 250, kSimFee = 3, kFirstPrize = 90, kSecondPrize = 1200,
              kThirdPrize = 600, kEasyEntryFee = 100, kEasySimFee = 2;
/// The player's own matches to the final, and the least that each takes.
constexpr int kMatchesToFinal = 11;
constexpr std::chrono::milliseconds kLeastMatch = 15s, kLeastSimulation = 1500ms;

class CupPayouts : public ServerTest {
protected:
    static std::string Fee(std::string_view type) {
        return fmt::format("v2/nonvrd/user/{}/cricketLeagues?type={}", kLeague, type);
    }

    std::string EnterOnly() { return guest.Get(Fee("ENTRY"))["leaguesDetails"]["_id"].AsString(); }

    /// Entered, begun and saved, as the game does once the entry is paid.
    TournamentRun Enter(const std::string& country = "ENGLAND") {
        TournamentRun run;
        run.tournamentId = EnterOnly();
        run.userTeamName = country;
        run.tournamentDifficulty = TournamentDifficulty::Medium;
        run.Begin();
        Save(run).Ok();
        return run;
    }

    platform::HttpRequest Update(const std::string& id, const Form& form) const {
        return guest.Request("POST", "v2/nonvrd/user/" + id + "/updateDetail", guest.Body(form));
    }

    ApiClient::Reply Save(const TournamentRun& run) {
        return guest.Send(
            Update(run.tournamentId, {{"leaguesData", Text(run)}, {"isCompleted", false}}));
    }

    platform::HttpRequest Finish(const std::string& id, const std::string& text, int place) const {
        return Update(id, {{"leaguesData", text}, {"isCompleted", true}, {"position", place}});
    }
    ApiClient::Reply Finish(const TournamentRun& run, int place) const {
        return guest.Send(Finish(run.tournamentId, Text(run), place));
    }

    static std::string Text(const TournamentRun& run) { return json::Write<TournamentSaver>(run); }

    ApiClient::Reply Simulate(const std::string& id) const {
        return guest.Get(Fee("SIM&leaguesDetailId=" + id));
    }

    /// The player's next match simulated as the game does it: paid for, played out to the
    /// server's draw, booked and saved. Gives the winner.
    std::string SimulateNext(TournamentRun& run) {
        const std::string winner =
            Simulate(run.tournamentId)["matchResult"]["winningTeamName"].AsString();
        MatchScoreCard& card = *run.currentMatch;
        card.SetSimGame(card.teamOneName, card.teamTwoName, run.tournamentMatchOvers);
        card.isMatchSimulated = true;
        run.Simulator().SimulateFullMatchWonBy(card, winner);
        run.RecordUserMatch();
        Save(run).Ok();
        return winner;
    }

    /// The player's next match batted, won or lost, and saved.
    void Play(TournamentRun& run, bool won) {
        Decide(run, won);
        Save(run).Ok();
    }

    /// Past the least time that any place takes.
    void WaitOutTheMatches() { Advance(kMatchesToFinal * kLeastMatch); }

    /// Wins the group by playing, so that the knock-out follows.
    TournamentRun InTheSemiFinal() {
        TournamentRun run = Enter();
        while (run.tournamentStatus == TournamentStatus::GroupStage) Play(run, true);
        return run;
    }

    static int Prize(int place, bool gems) {
        const int prizes[] = {kFirstPrize, kSecondPrize, kThirdPrize, 0};
        return (place == 1) == gems ? prizes[place - 1] : 0;
    }

    ApiClient guest = Guest();
};

TEST_F(CupPayouts, AnHonestRunIsPaidThePlaceThatItsResultsGiveAndNoBetter) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomGenerator(seed);
        guest = Guest();
        const auto& countries = WorldCupData::Get().tournamentTeams;
        TournamentRun run = Enter(countries.at(seed % countries.size()).teamName);
        // Some matches simulated, some played, and the played ones mostly won.
        for (int match = 0; run.currentMatch; ++match) {
            if ((match + seed) % 3 == 0) {
                SimulateNext(run);
            } else {
                Play(run, Random().Range(0, 4) > 0);
            }
        }
        WaitOutTheMatches();
        const int place = run.GetPlayerPosition();
        const int coins = Coins(guest), gems = Gems(guest);
        for (int better = 1; better < place; ++better)
            EXPECT_THAT(Finish(run, better), IsRefusedWith("")) << better;
        Finish(run, place).Ok();
        EXPECT_EQ(Coins(guest), coins + Prize(place, false));
        EXPECT_EQ(Gems(guest), gems + Prize(place, true));
    }
}

TEST_F(CupPayouts, ResultsThatAreNotTheRunsOwnGiveNoPlace) {
    TournamentRun run = InTheSemiFinal();
    const std::string semi = SimulateNext(run);
    if (run.currentMatch) Play(run, true);
    WaitOutTheMatches();
    const int place = run.GetPlayerPosition();
    ASSERT_LE(place, 3);
    const std::string text = Text(run);
    const json::Value saved = json::Parse(text);

    const auto refused = [&](const json::Value& changed, const char* what) {
        EXPECT_THAT(guest.Send(Finish(run.tournamentId, changed.Dump(), place)),
                    IsRefusedWith("do not give"))
            << what;
    };
    const auto flip = [](json::Value card) {
        const std::string winner = card["winningTeamName"].AsString();
        const std::string other = card["teamOneName"] == winner ? "teamTwoName" : "teamOneName";
        return card.Set("winningTeamName", card[other]);
    };
    const auto withSemi = [&](int index, json::Value card) {
        json::Value semis = saved["tournamentSemiFinalFixtures"];
        json::Array list = semis["semiMatches"].AsArray();
        list.at(index) = std::move(card);
        return json::Value(saved).Set("tournamentSemiFinalFixtures",
                                      semis.Set("semiMatches", std::move(list)));
    };
    const auto withGroup = [&](const std::function<void(json::Array&)>& change) {
        json::Value group = saved["tournamentFixtures"];
        json::Array list = group["tournamentMatches"].AsArray();
        change(list);
        return json::Value(saved).Set("tournamentFixtures",
                                      group.Set("tournamentMatches", std::move(list)));
    };
    const auto savedSemi = [&](int index) {
        return saved["tournamentSemiFinalFixtures"]["semiMatches"].AsArray().at(index);
    };
    const int ours =
        run.tournamentSemiFinalFixtures.semiMatches[0]->Involves(run.userTeamName) ? 0 : 1;
    refused(withSemi(ours, flip(savedSemi(ours))), "the simulated semi-final won the other way");
    refused(withSemi(1 - ours, flip(savedSemi(1 - ours))),
            "the computer sides' semi-final won the other way");
    refused(withGroup([&](json::Array& list) {
                const auto computers = std::ranges::find_if(list, [&](const json::Value& card) {
                    return card["teamOneName"] != run.userTeamName &&
                           card["teamTwoName"] != run.userTeamName;
                });
                *computers = flip(*computers);
            }),
            "a group match of computer sides won the other way");
    refused(withGroup([](json::Array& list) { list.pop_back(); }), "a group match left out");
    refused(withSemi(0, savedSemi(0).Set("teamTwoName", savedSemi(1)["teamTwoName"])),
            "a semi-final that the table does not give");
    refused(json::Value(saved).Set("userTeamName", "ATLANTIS"), "a country of no World Cup");
    EXPECT_THAT(guest.Send(Finish(run.tournamentId, "{}", place)), IsRefusedWith("do not give"));

    guest.Send(Finish(run.tournamentId, text, place)).Ok();
    EXPECT_EQ(semi == run.userTeamName, place <= 2);
}

TEST_F(CupPayouts, ASimulationBuysTheServersDrawOfTheNextMatchOnce) {
    const int gems = Gems(guest);
    const std::string unsaved = EnterOnly();
    EXPECT_THAT(Simulate(unsaved), IsRefusedWith("no match of yours"));
    EXPECT_EQ(Gems(guest), gems);

    TournamentRun run = Enter();
    const Json drawn = Simulate(run.tournamentId)["matchResult"];
    EXPECT_EQ(drawn["teamOneName"], run.currentMatch->teamOneName);
    EXPECT_EQ(drawn["teamTwoName"], run.currentMatch->teamTwoName);
    EXPECT_TRUE(run.currentMatch->Involves(drawn["winningTeamName"].AsString()));
    // An answer lost on the way is asked for again, and neither paid for nor drawn again.
    EXPECT_EQ(Simulate(run.tournamentId)["matchResult"], drawn);
    EXPECT_EQ(Gems(guest), gems - kSimFee);

    // The draws are even odds for either side.
    int wins = 0;
    for (int cup = 0; cup < 40; ++cup) {
        guest = Guest();  // Each with the coins of a new player.
        TournamentRun next = Enter();
        wins += SimulateNext(next) == next.userTeamName;
    }
    EXPECT_THAT(wins, testing::AllOf(testing::Gt(8), testing::Lt(32)));
}

TEST_F(CupPayouts, ARunKeepsItsProgressAndPaysOnce) {
    const int coins = Coins(guest);
    EnterOnly();  // Never saved, and so given back.
    TournamentRun left = Enter();
    TournamentRun run = Enter();
    EXPECT_EQ(Coins(guest), coins - 2 * kEntryFee);
    // A new entry closed the run before it, which pays nothing now.
    const int gemsBefore = Gems(guest);
    Finish(left, 2).Ok();
    EXPECT_EQ(std::pair(Coins(guest), Gems(guest)), std::pair(coins - 2 * kEntryFee, gemsBefore));

    const Json saved = guest.Get("v2/nonvrd/user/leagues/list").Ok();
    EXPECT_EQ(saved["leaguesData"], Text(run));
    EXPECT_EQ(saved["_id"], kLeague);

    while (run.currentMatch) Play(run, true);
    WaitOutTheMatches();
    const int gems = Gems(guest);
    EXPECT_EQ(Race(guest, Finish(run.tournamentId, Text(run), 1)), 8);
    EXPECT_EQ(Gems(guest), gems + kFirstPrize);
    EXPECT_EQ(guest.Get("v2/nonvrd/user/leagues/list")["leaguesData"], "");
}

TEST_F(CupPayouts, AnEntryThatWasNeverSavedIsGivenBackAsTheSameRun) {
    const int coins = Coins(guest), gems = Gems(guest);
    const std::string unsaved = EnterOnly();
    // As after an answer that was lost: the same run, and so the same draws, paid for once.
    for (int again = 0; again < 3; ++again) EXPECT_EQ(EnterOnly(), unsaved);
    EXPECT_EQ(Coins(guest), coins - kEntryFee);

    // Another cup chosen is still that run, at the fee of the cup chosen.
    const Json easy = guest.Get("v2/nonvrd/user/world-cup-easy/cricketLeagues?type=ENTRY").Ok();
    EXPECT_EQ(easy["leaguesDetails"]["_id"], unsaved);
    EXPECT_EQ(easy["leaguesDetails"]["entryFee"], kEasyEntryFee);
    EXPECT_EQ(Coins(guest), coins - kEasyEntryFee);
    TournamentRun run;
    run.tournamentId = unsaved;
    run.userTeamName = "ENGLAND";
    run.tournamentDifficulty = TournamentDifficulty::Easy;
    run.Begin();
    Save(run).Ok();
    EXPECT_EQ(guest.Get("v2/nonvrd/user/leagues/list")["_id"], "world-cup-easy");
    SimulateNext(run);
    EXPECT_EQ(Gems(guest), gems - kEasySimFee);

    // Once saved, it is the player's, and the next entry is a new run at a new fee.
    const std::string next = EnterOnly();
    EXPECT_NE(next, unsaved);
    EXPECT_EQ(Coins(guest), coins - kEasyEntryFee - kEntryFee);
}

TEST_F(CupPayouts, APlayerKeepsTwoRunsHoweverOftenHeEnters) {
    const int coins = Coins(guest);
    for (int entry = 0; entry < 30; ++entry) EnterOnly();
    std::vector<std::string> runs;
    for (int entry = 0; entry < 3; ++entry) runs.push_back(Enter().tournamentId);
    EXPECT_EQ(Coins(guest), coins - 3 * kEntryFee) << "entries that were never saved cost one fee";
    EXPECT_EQ(server::Database(folder.path / "server.sqlite")
                  .Number("SELECT COUNT(*) FROM records WHERE kind = 'cup_run' AND "
                          "json_extract(record, '$.userId') = ?",
                          {guest.userId}),
              2);
    // The one before the last is still answered, as a finish that comes late is.
    guest.Send(Finish(runs[1], "", 4)).Ok();
    EXPECT_THAT(guest.Send(Finish(runs[0], "", 4)), IsRefusedWith("not your World Cup"));
}

TEST_F(CupPayouts, APlaceIsPaidOnlyOnceItsMatchesCouldHaveBeenPlayed) {
    TournamentRun run = InTheSemiFinal();
    SimulateNext(run);
    while (run.currentMatch) Play(run, true);
    const int place = run.GetPlayerPosition();
    const int simulated = 1, played = std::array{11, 11, 10}.at(place - 1) - simulated;
    Advance(played * kLeastMatch + simulated * kLeastSimulation - 1s);
    EXPECT_THAT(Finish(run, place), IsRefusedWith("sooner"));
    Advance(1s);
    Finish(run, place).Ok();
    // Giving up takes nothing.
    guest.Send(Finish(EnterOnly(), "", 4)).Ok();
}

TEST_F(CupPayouts, ASimulatedMatchIsQuickButPaidFor) {
    const int gems = Gems(guest);
    TournamentRun run = Enter();
    int simulated = 0;
    for (; run.currentMatch; ++simulated) SimulateNext(run);
    const int place = run.GetPlayerPosition();
    Advance(simulated * kLeastSimulation);
    Finish(run, place).Ok();
    EXPECT_EQ(Gems(guest), gems - simulated * kSimFee + Prize(place, true));
}

// The server works out a run's group table by the game's own rules, from the run as the game
// saves it, so the semi-finals that it checks are those that the game sets up: whatever the
// results, the player's abandoned matches and the ties of points.
TEST(CupRuleBook, TheServerReckonsTheGroupAsTheGameBooksIt) {
    const server::CupFixtures fixtures =
        server::CupFixtures::Load(engine::paths::Content() / "resources/WorldCup/Tournament.xml");
    ASSERT_FALSE(fixtures.group.empty());
    int abandoned = 0;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomGenerator(seed);
        TournamentRun run;
        run.userTeamName = WorldCupData::Get().tournamentTeams[seed % 10].teamName;
        run.Begin();
        while (run.tournamentStatus == TournamentStatus::GroupStage) {
            if (Random().Range(0, 5) == 0) {
                run.currentMatch->matchStatus = MatchStatus::Abandoned;
                ++abandoned;
            } else {
                run.Simulator().SimulateFullMatch(*run.currentMatch);
            }
            run.RecordUserMatch();
        }
        const auto saved = server::CupProgress::Read(json::Write<TournamentSaver>(run));
        ASSERT_TRUE(saved);
        ASSERT_EQ(server::CupStandings(*saved, fixtures), run.tournamentTable.Teams());
    }
    EXPECT_GT(abandoned, 0);
}

}  // namespace
}  // namespace game

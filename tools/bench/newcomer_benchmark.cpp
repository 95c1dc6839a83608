// How newcomers fare against the bots of the first stadiums, and whether their coins last.
// It measures the game's tuning, not its speed; see "Balance" in docs/batting.md.

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

#include "drive/driver/batter.h"
#include "drive/driver/bot_match.h"
#include "drive/driver/driver.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/outcome/ai_difficulty.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/records/match_replies.h"
#include "game/session/store/data_bank_manager.h"
#include "sign_in.h"

namespace drive {
namespace {

using game::DataBankManager;
using game::MatchManager;

constexpr int kGuidedMatches = 2, kMatchesEach = 10;

/// How a player's presses fall about the perfect moment.
enum class Kind {
    /// Wrong either way alike: a guess at a beginner who knows when to press.
    Guessing,
    /// Watches the ball reach the perfect stretch and then reacts, late by his reaction time,
    /// which the bar's EARLY and LATE teach him to take off, match by match.
    Reacting,
    /// Has played for a while: little error either way.
    Practised,
};

/// Seconds, as standard deviations: a guessing beginner's habit of pressing early or late, and
/// each press; a practised player's press.
constexpr float kHabitSpread = 0.06f, kPressSpread = 0.1f, kPractisedSpread = 0.035f;
/// Seconds: a reacting player's lateness in his first match, drawn from this range, and each
/// press's spread about it. Each match takes off this share of what is left.
constexpr float kFirstReactionLeast = 0.15f, kFirstReactionMost = 0.25f, kReactionSpread = 0.04f;
constexpr float kLearnedEachMatch = 0.2f;
constexpr float kAimSpreadDegrees = 20, kPractisedAimSpreadDegrees = 10;
/// Shares of the balls: he freezes, swings without reading the line, and asks for double runs.
constexpr float kFreezes = 0.03f, kIgnoresLine = 0.35f, kDoubles = 0.15f;
constexpr float kPractisedIgnoresLine = 0.1f;

/// He moves up to a stadium once it is open and he has this many of its fees.
constexpr int kFeesInHand = 3;
constexpr std::array<std::string_view, 3> kStadiums{"Marina Maidan", "Seaface Oval",
                                                    "Harbour Green"};

/// A guest who has had the guided matches. He claims no rewards and upgrades no cards.
class Newcomer {
public:
    Newcomer(uint64_t seed, Kind kind)
        : game({.game = {.seed = seed, .newcomerMatches = kGuidedMatches},
                .drawing = SteppedGame::Drawing::Never,
                .framesPerSecond = 30},
               answers),
          chance(~seed),
          kind(kind),
          habit(Scatter(kHabitSpread)),
          lateness(chance.Range(kFirstReactionLeast, kFirstReactionMost)) {
        SignIn(game);
    }

    static int Coins() { return DataBankManager::Instance()->User().nonVrdWallet.coins; }

    /// Empty when he can't pay for any.
    std::string_view ChooseStadium() {
        const int level = DataBankManager::Instance()->User().vrd_level;
        std::string_view choice;
        for (const std::string_view name : kStadiums) {
            const game::Tournament pot = FetchPot(game, name);
            const int fees = choice.empty() ? 1 : kFeesInHand;
            if (level >= pot.minUserLevel && Coins() >= fees * pot.paidAmount) choice = name;
        }
        return choice;
    }

    /// Returns once the server has settled the match.
    game::GameResult PlayMatch(std::string_view stadium) {
        DataBankManager& store = *DataBankManager::Instance();
        store.Set_GameResult(std::nullopt);
        EnterBotMatch(game, stadium);
        Batter batter(game, chance);
        while (batter.AwaitDelivery()) {
            if (chance.Value() < kDoubles) batter.Press("DoubleRunsButton", 1);
            batter.Play(Misjudge(batter.Sensible()));
            batter.AwaitOutcome();
        }
        if (!game.RunUntil([&] { return store.Get_GameResult() != nullptr; }, 60))
            throw Failure("no result came");
        lateness *= 1 - kLearnedEachMatch;
        return *store.Get_GameResult();
    }

private:
    /// Nearly normal, around 0.
    float Scatter(float deviation) {
        float sum = 0;
        for (int draw = 0; draw < 12; ++draw) sum += chance.Value();
        return (sum - 6) * deviation;
    }

    static float BallSpeed() {
        const game::BallPath& path = *MatchManager::Instance->ball->ballPath;
        const game::BallWaypointTarget& pitch = *path.GetWayPoint(1);
        return (pitch.Position().z - path.BallOrigin().z) * pitch.speed / pitch.reachTime;
    }

    /// Seconds after the perfect moment, or before it when negative.
    float PressError() {
        switch (kind) {
            case Kind::Guessing: return habit + Scatter(kPressSpread);
            case Kind::Reacting: return lateness + Scatter(kReactionSpread);
            case Kind::Practised: return Scatter(kPractisedSpread);
        }
        return 0;
    }

    Batter::Intent Misjudge(Batter::Intent intent) {
        const bool practised = kind == Kind::Practised;
        if (!practised && chance.Value() < kFreezes) return {};
        const float aim = chance.Value() < (practised ? kPractisedIgnoresLine : kIgnoresLine)
                              ? chance.Range(20.0f, 340.0f)
                              : *intent.angle;
        intent.angle = aim + Scatter(practised ? kPractisedAimSpreadDegrees : kAimSpreadDegrees);
        intent.pressAtZ = Batter::kPerfectZ + PressError() * BallSpeed();
        return intent;
    }

    std::ostringstream answers;
    Driver game;
    engine::RandomGenerator chance;
    Kind kind;
    float habit;
    /// A reacting player's, in this match.
    float lateness;
};

struct Tally {
    double matches = 0, wins = 0, belowZero = 0, runs = 0, botRuns = 0, hardBots = 0,
           hardBotsBeaten = 0;

    void Add(const game::GameResult& result) {
        ++matches;
        wins += result.userScoreData.win_status ? 1 : 0;
        if (game::GameData::aI_DIFFICULTY == game::AI_DIFFICULTY::AI_Competitive_Win) {
            ++hardBots;
            hardBotsBeaten += result.userScoreData.win_status ? 1 : 0;
        }
        belowZero += result.userScoreData.score < 0 ? 1 : 0;
        runs += result.userScoreData.score;
        botRuns += MatchManager::Instance->mpGameManager->opponentScoreVal;
    }
    std::string Describe() const {
        return fmt::format(
            "won {} of {} ({:.0f}%), below zero {}, {:.1f} runs against {:.1f}, hard bots beaten "
            "{} of {}",
            wins, matches, 100 * wins / matches, belowZero, runs / matches, botRuns / matches,
            hardBotsBeaten, hardBots);
    }
};

/// The arguments are the seeds of the first and the last newcomer, and the `Kind` of all.
void NewcomerCareers(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(2));
    Tally all;
    std::map<std::string_view, Tally> byStadium;
    std::array<Tally, kMatchesEach> byMatch;
    std::vector<int> purses;
    int broke = 0;
    for (auto _ : state) {
        for (int64_t seed = state.range(0); seed <= state.range(1); ++seed) {
            Newcomer newcomer(seed, kind);
            for (int match = 0; match < kMatchesEach; ++match) {
                const std::string_view stadium = newcomer.ChooseStadium();
                if (stadium.empty()) break;
                const game::GameResult result = newcomer.PlayMatch(stadium);
                all.Add(result);
                byStadium[stadium].Add(result);
                byMatch[match].Add(result);
            }
            broke += newcomer.ChooseStadium().empty() ? 1 : 0;
            purses.push_back(Newcomer::Coins());
        }
    }
    for (const auto& [stadium, tally] : byStadium)
        fmt::print("{}: {}\n", stadium, tally.Describe());
    for (size_t match = 0; match < byMatch.size(); ++match)
        fmt::print("match {}: {}\n", match + 1, byMatch[match].Describe());
    std::ranges::sort(purses);
    state.SetLabel(all.Describe());
    state.counters["coins_least"] = purses.front();
    state.counters["coins_median"] = purses[purses.size() / 2];
    state.counters["broke"] = broke;
}

// Each kind plays two runs of 24 newcomers on different seeds, each run in two halves that can be
// played side by side. The same seeds give the same figures; the runs and halves show the noise.
constexpr int kHalf = 12, kRuns = 2;

BENCHMARK(NewcomerCareers)
    ->ArgNames({"first", "last", "kind"})
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        for (const Kind kind : {Kind::Guessing, Kind::Reacting, Kind::Practised})
            for (int first = 1; first < 2 * kHalf * kRuns; first += kHalf)
                benchmark->Args({first, first + kHalf - 1, static_cast<int>(kind)});
    })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace drive

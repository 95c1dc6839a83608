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

/// Seconds, as standard deviations: his own habit of pressing early or late, and each press.
constexpr float kHabitSpread = 0.06f, kPressSpread = 0.1f;
constexpr float kAimSpreadDegrees = 20;
/// Shares of the balls: he freezes, swings without reading the line, and asks for double runs.
constexpr float kFreezes = 0.03f, kIgnoresLine = 0.35f, kDoubles = 0.15f;

/// He moves up to a stadium once it is open and he has this many of its fees.
constexpr int kFeesInHand = 3;
constexpr std::array<std::string_view, 3> kStadiums{"Marina Maidan", "Seaface Oval",
                                                    "Harbour Green"};

/// A guest who has had the guided matches. He claims no rewards and upgrades no cards.
class Newcomer {
public:
    explicit Newcomer(uint64_t seed)
        : game({.game = {.seed = seed, .newcomerMatches = kGuidedMatches},
                .drawing = SteppedGame::Drawing::Never,
                .framesPerSecond = 30},
               answers),
          chance(~seed),
          habit(Scatter(kHabitSpread)) {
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

    Batter::Intent Misjudge(Batter::Intent intent) {
        if (chance.Value() < kFreezes) return {};
        const float aim =
            chance.Value() < kIgnoresLine ? chance.Range(20.0f, 340.0f) : *intent.angle;
        intent.angle = aim + Scatter(kAimSpreadDegrees);
        intent.pressAtZ = Batter::kPerfectZ + (habit + Scatter(kPressSpread)) * BallSpeed();
        return intent;
    }

    std::ostringstream answers;
    Driver game;
    engine::RandomGenerator chance;
    float habit;
};

struct Tally {
    double matches = 0, wins = 0, runs = 0, botRuns = 0;

    void Add(const game::GameResult& result) {
        ++matches;
        wins += result.userScoreData.win_status ? 1 : 0;
        runs += result.userScoreData.score;
        botRuns += MatchManager::Instance->mpGameManager->opponentScoreVal;
    }
    std::string Describe() const {
        return fmt::format("won {} of {} ({:.0f}%), {:.1f} runs against {:.1f}", wins, matches,
                           100 * wins / matches, runs / matches, botRuns / matches);
    }
};

/// The arguments are the seeds of the first and the last newcomer.
void NewcomerCareers(benchmark::State& state) {
    Tally all;
    std::map<std::string_view, Tally> byStadium;
    std::vector<int> purses;
    int broke = 0;
    for (auto _ : state) {
        for (int64_t seed = state.range(0); seed <= state.range(1); ++seed) {
            Newcomer newcomer(seed);
            for (int match = 0; match < kMatchesEach; ++match) {
                const std::string_view stadium = newcomer.ChooseStadium();
                if (stadium.empty()) break;
                const game::GameResult result = newcomer.PlayMatch(stadium);
                all.Add(result);
                byStadium[stadium].Add(result);
            }
            broke += newcomer.ChooseStadium().empty() ? 1 : 0;
            purses.push_back(Newcomer::Coins());
        }
    }
    for (const auto& [stadium, tally] : byStadium)
        fmt::print("{}: {}\n", stadium, tally.Describe());
    std::ranges::sort(purses);
    state.SetLabel(all.Describe());
    state.counters["coins_least"] = purses.front();
    state.counters["coins_median"] = purses[purses.size() / 2];
    state.counters["broke"] = broke;
}

// Two halves, which can be run side by side; their difference shows the noise.
BENCHMARK(NewcomerCareers)
    ->Args({1, 12})
    ->Args({13, 24})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace drive

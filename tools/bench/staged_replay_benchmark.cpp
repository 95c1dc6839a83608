// The broadcast's action replay of a boundary, drawn at 1280 x 720 as the live over is. Nothing in
// a live match starts a replay, so this does what a broadcast would: it records the balls of an
// over until one reaches the rope, and shows that one again at the over's end, with the bowler
// selection put aside until it is over.

#include <benchmark/benchmark.h>

#include "drawn_figures.h"
#include "drive/driver/batter.h"
#include "drive/driver/bot_match.h"
#include "engine/render/quality.h"
#include "engine/scene/objects.h"
#include "engine/scene/world.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/presentation/replays/replay_controller.h"
#include "sign_in.h"

namespace drive {
namespace {

using engine::QualityLevel;
using game::MatchManager;
using game::ReplayController;

/// Tells the replay director when the recorded ball reaches the rope, as the older modes do.
class BoundaryWatch : public engine::System {
public:
    ReplayController* replays = nullptr;
    bool recording = false, reached = false;

    void Run(engine::Phase phase) override {
        if (phase != engine::Phase::Draw || !recording || reached || !MatchManager::Instance)
            return;
        if (MatchManager::Instance->ball->reachedBoundary) {
            reached = true;
            replays->BallReachedBoundary();
        }
    }
};

void StagedReplay(benchmark::State& state, QualityLevel level) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2, .newcomerLevel = 30}, .framesPerSecond = 20},
                answers);
    SignIn(game);
    engine::Quality::level = level;
    EnterBotMatch(game, "Marina Maidan", 4);
    if (!game.RunUntil([] { return engine::FindNode("BowlerCard") != nullptr; }, 60)) {
        return state.SkipWithError("the over never began");
    }

    MatchManager& director = *MatchManager::Instance;
    const auto replays = engine::FindByType<ReplayController>(engine::Inactive::Include);
    const engine::Ref<engine::Node> olderModes =
        engine::FindNode("OlderModes", engine::Inactive::Include);
    if (!replays || !olderModes) return state.SkipWithError("the match has no replays");
    auto& watch = engine::World::Current().Install<BoundaryWatch>();
    watch.replays = replays.Get();

    // Each ball is recorded until one reaches the rope; that recording is kept to the over's end.
    engine::RandomGenerator chance(1);
    Batter batter(game, chance);
    int balls = 0;
    while (balls < 24) {
        if (!watch.reached) {
            replays->Record();
            watch.recording = true;
        }
        if (!batter.AwaitDelivery()) break;
        if (watch.recording) replays->BallDelivered();
        batter.Play(batter.Sensible());
        batter.AwaitOutcome();
        ++balls;
        if (watch.recording) replays->Stop();
        watch.recording = false;
        if (watch.reached && director.scoreController->BallsComplete() % 6 == 0) break;
    }
    if (!watch.reached) return state.SkipWithError("no ball reached the rope in four overs");
    if (!game.RunUntil([&] { return director.bowlerSelector->node->ActiveSelf(); }, 30))
        return state.SkipWithError("the over never ended");
    director.bowlerSelector->StopAllRoutines();

    // Replays end at once in a duel, as in every live match; a career match shows them.
    const int format = std::exchange(director.matchFormat, game::GameData::kFormatCareer);
    olderModes->SetActive(true);
    // The selection waits under the replay, and the older modes' own panels are no part of it:
    // a broadcast shows the replay before it asks for the next bowler.
    const engine::Ref<engine::Node> selection = director.bowlerSelector->node;
    const engine::Ref<engine::Node> panels = olderModes->Find("Panels");
    if (!panels) return state.SkipWithError("the older modes have no panels");
    selection->SetActive(false);
    panels->SetActive(false);
    game.ResetStats();
    bool shown = false;
    for (auto _ : state) {
        bool done = false;
        replays->StartPlayBack(ReplayController::ReplayType::Boundry,
                               game::Curtain::EventType::Four, [&] { done = true; });
        if (!game.RunUntil([&] { return (shown |= replays->IsReplayPlaying()), done; }, 60)) {
            return state.SkipWithError("the replay never ended");
        }
    }
    director.matchFormat = format;
    panels->SetActive(true);
    selection->SetActive(true);
    if (!shown) return state.SkipWithError("the replay was not shown");

    ReportDrawnFigures(state, game);
    const engine::json::Value stats = game.Stats();
    for (const char* name : {"logicMs", "drawMs"}) state.counters[name] = stats[name].AsDouble();
    state.counters["balls"] = balls;
}

BENCHMARK_CAPTURE(StagedReplay, Fastest, QualityLevel::Fastest)->Apply(Once);
BENCHMARK_CAPTURE(StagedReplay, Simple, QualityLevel::Simple)->Apply(Once);

}  // namespace
}  // namespace drive

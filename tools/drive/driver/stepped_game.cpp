/*
 * Runs the game frame by frame on a clock of its own and measures what each frame costs. `RunFor`
 * and `RunUntil` turn seconds into frames and leave the rest to `Step`, which waits for its turn,
 * advances the game, draws if asked and then reports caught errors. The options are kept as they
 * were completed at the start, because a relaunch builds the game from them again.
 */
#include "drive/driver/stepped_game.h"

#include <sys/resource.h>

#include <numeric>
#include <thread>

#include "engine/core/errors.h"
#include "engine/render/screen.h"
#include "game/foundation/start_up/launch.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace drive {
namespace {

void ThrowCaughtError() {
    if (engine::errors::Count() > 0) throw Failure("the engine caught " + engine::errors::Last());
}

double Rounded(double milliseconds) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    return std::round(milliseconds * 1000) / 1000;
}

int64_t PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

void SteppedGame::Timing::AddSince(Clock::time_point start) {
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ++count;
    total += spent;
    longest = std::max(longest, spent);
}

SteppedGame::SteppedGame(Options wanted) : options(std::move(wanted)) {
    options.game.scripted = true;
    // The path is written back into the options, so a relaunch finds the same data. `scratch` is
    // declared before `game` and so is destroyed after it, which keeps the folder in place while
    // the game shuts down.
    if (options.game.dataFolder.empty()) options.game.dataFolder = scratch.emplace().path;
    // Set before the game is made, so that it starts with the right screen size.
    engine::Screen::Resize(options.size.x, options.size.y);
    game.emplace(options.game);
}

float SteppedGame::FrameSeconds() const {
    const std::vector<float>& lengths = options.frameLengths;
    if (lengths.empty()) return 1 / options.framesPerSecond;
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f) /
           static_cast<float>(lengths.size());
}

void SteppedGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        AwaitNextFrame();
        // Taken after the wait, which would otherwise count as the game's own time.
        const Clock::time_point start = Clock::now();
        const std::vector<float>& lengths = options.frameLengths;
        // The lengths repeat in a circle, and the index carries on from one call to the next.
        game->Step(lengths.empty() ? FrameSeconds() : lengths[nextLength++ % lengths.size()]);
        tally.logic.AddSince(start);
        if (options.drawing == Drawing::EveryFrame) Draw();
        // Comes after the drawing, so that errors caught there are reported in the same frame.
        ThrowCaughtError();
    }
}

void SteppedGame::AwaitNextFrame() {
    if (options.speed <= 0) {
        if (!platform::Services::WaitUntilIdle()) throw Failure("a request was never answered");
        return;
    }
    std::this_thread::sleep_until(nextFrame);
    const auto length = std::chrono::duration<double>(FrameSeconds() / options.speed);
    const auto period = std::chrono::duration_cast<Clock::duration>(length);
    // It makes up for a late frame, but does not rush after a long pause.
    nextFrame = std::max(nextFrame + period, Clock::now() - std::chrono::milliseconds(250));
}

void SteppedGame::RunFor(float seconds) {
    // Rounds to whole frames: 0.2 seconds at 70 a second are 14 steps, and less than half a frame
    // is none.
    Step(engine::math::RoundToInt(seconds / FrameSeconds()));
}

bool SteppedGame::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step and once after the last. A limit of 0.02 seconds at
    // 70 frames a second allows 2 steps; a limit of 0 tests once without stepping.
    for (int left = engine::math::CeilToInt(limitSeconds / FrameSeconds()); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

platform::Window& SteppedGame::OwnWindow() {
    if (!window) window.emplace(platform::Window::Options{.size = options.size, .offscreen = true});
    return *window;
}

void SteppedGame::Draw() {
    // Made before the timing starts, so that opening the window does not count as drawing.
    OwnWindow();
    const Clock::time_point start = Clock::now();
    tally.last = engine::World::Get<engine::RenderSystem>().Draw();
    window->Present();
    tally.drawing.AddSince(start);
    // Each maximum stands by itself; the two may come from different frames.
    tally.most = {std::max(tally.most.drawCalls, tally.last.drawCalls),
                  std::max(tally.most.triangles, tally.last.triangles)};
}

std::shared_ptr<engine::Texture> SteppedGame::TakeShot() {
    if (options.drawing == Drawing::Never) return nullptr;
    if (tally.logic.count == 0) Step();
    Draw();
    // This drawing happens outside `Step`, so its errors need a check of their own.
    ThrowCaughtError();
    return engine::World::Get<engine::RenderSystem>().ReadScreen();
}

void SteppedGame::NameRendererToDevice() {
    // Checked first, because asking for the renderer would open a window.
    if (options.drawing == Drawing::Never) throw Failure("nothing draws without drawing");
    platform::Services::GetDevice().facts.graphicsDevice = OwnWindow().Renderer();
}

engine::json::Value SteppedGame::Stats() const {
    return engine::json::Object{{"frames", tally.logic.count},
                                {"logicMs", Rounded(tally.logic.Mean())},
                                {"maxLogicMs", Rounded(tally.logic.longest)},
                                {"drawnFrames", tally.drawing.count},
                                {"drawMs", Rounded(tally.drawing.Mean())},
                                {"maxDrawMs", Rounded(tally.drawing.longest)},
                                {"drawCalls", tally.last.drawCalls},
                                {"maxDrawCalls", tally.most.drawCalls},
                                {"triangles", tally.last.triangles},
                                {"maxTriangles", tally.most.triangles},
                                {"peakMemoryMiB", PeakMemoryMiB()},
                                {"errors", engine::errors::Count()}};
}

void SteppedGame::OpenClassicAfterSignIn() {
    // The option serves later relaunches, the global the game that is already running.
    options.game.classic = true;
    game::launch::classic = true;
}

}  // namespace drive

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/shell/application.h"
#include "engine/core/json.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/render_system.h"
#include "platform/window/window.h"

namespace drive {

/// A command could not be carried out, or the engine caught an error meanwhile.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game on a stepped clock, without a window.
class SteppedGame {
public:
    enum class Drawing { EveryFrame, ShotsOnly, Never };

    struct Options {
        /// Without a data folder it gets a fresh one, which goes with it.
        app::Application::Options game;
        glm::ivec2 size{1280, 720};
        Drawing drawing = Drawing::EveryFrame;
        /// Game seconds to a second of wall time; 0 for as fast as it can.
        float speed = 0;
        float framesPerSecond = 70;
        /// Seconds of each frame in turn, over and over, in place of 1 / `framesPerSecond`: a slow
        /// or uneven machine, or one that stalls now and then.
        std::vector<float> frameLengths;
    };

    explicit SteppedGame(Options options);

    void SetSpeed(float speed) { options.speed = speed; }
    /// As `--classic`, for this run and every restart.
    void OpenClassicAfterSignIn();
    /// The length of a frame; of uneven frames, their mean.
    float FrameSeconds() const;

    const std::filesystem::path& DataFolder() const { return options.game.dataFolder; }
    /// Ends the game and its embedded server, and starts both again on the same data.
    void Relaunch() { game.emplace(options.game); }
    void ShiftDeviceClock(double seconds) { game->ShiftDeviceClock(seconds); }
    /// What would end the game's process with a failure, as its main function reads it.
    std::optional<std::string> Problem() const { return game->Problem(); }
    void AdvanceClockToHour(int hour) { game->AdvanceClockToHour(hour); }

    /// The clock stands still while a request is in flight. These three throw `Failure` when the
    /// engine has caught an error.
    void Step(int frames = 1);
    void RunFor(float seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds);

    /// Draws the world as it stands; null when drawing is off.
    std::shared_ptr<engine::Texture> TakeShot();
    /// Tells the device what draws, as the game's own window does, so that a first graphics
    /// level goes by the renderer; otherwise the driver's device names none. Needs drawing.
    void NameRendererToDevice();
    engine::json::Value Stats() const;
    void ResetStats() { tally = {}; }

private:
    using Clock = std::chrono::steady_clock;

    struct Timing {
        int count = 0;
        double total = 0, longest = 0;  ///< Milliseconds.

        void AddSince(Clock::time_point start);
        double Mean() const { return count ? total / count : 0; }
    };
    struct Tally {
        Timing logic, drawing;
        engine::DrawStats last, most;
    };

    void AwaitNextFrame();
    /// The window, made when it is first needed.
    platform::Window& OwnWindow();
    void Draw();

    Options options;
    std::optional<engine::TemporaryFolder> scratch;
    /// Made at the first drawing.
    std::optional<platform::Window> window;
    std::optional<app::Application> game;
    Tally tally;
    Clock::time_point nextFrame;
    /// Of `options.frameLengths`, the next frame's.
    size_t nextLength = 0;
};

}  // namespace drive

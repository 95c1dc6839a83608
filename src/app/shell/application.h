#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/start_up/problem_screen.h"

namespace engine {
class World;
}

namespace server {
class Server;
struct ServerOptions;
}  // namespace server

namespace app {

/// The whole game but for its window: the world, the platform's services and, unless another is
/// named, a server of its own. The player's program, the driver and the tests all run this.
class Application {
public:
    static constexpr std::string_view kFirstScene = "StartUp";

    struct Options {
        /// Empty for the user's own folders.
        std::filesystem::path dataFolder;
        /// Empty for that of the settings or, failing that, the embedded server.
        std::string serverUrl;
        std::string link;
        /// Loaded in the first frame; empty for none.
        std::string firstScene{kFirstScene};
        uint64_t seed = 1;
        /// The embedded server draws from `seed` too, as it does for a script, so that a game
        /// started with a seed deals the names, faces and kit bags that a script of that seed
        /// was dealt. Otherwise the server has a chance of its own, as a real one would.
        bool seedTheServer = false;
        /// Run by a script: the embedded server follows the game's clock and seed, addresses are
        /// recorded instead of opened, and a crash is left to whoever runs the script.
        bool scripted = false;
        /// After signing in, open the title screen of the single-player game in place of the home.
        bool classic = false;
        /// With `classic`, signing in leads to this scene in place of the title screen; empty for
        /// the title screen.
        std::string sceneAfterSignIn;
        /// The stadium matches and the level that a new account of the embedded server starts with.
        int newcomerMatches = 0;
        int newcomerLevel = 1;
    };

    /// Throws std::runtime_error with one line for the player. Where the game's own files are
    /// damaged or the player's folder cannot keep his progress, it starts on a screen that says
    /// so instead, and quits from there.
    explicit Application(const Options& options);
    ~Application();

    engine::World& GetWorld() { return *world; }
    /// Why the game cannot go on, in one line, once it has ended on the screen that says so.
    /// What ended the game on the problem screen, at its start or later (a scene of its own
    /// content found damaged), for the exit status; none when the player chose to quit.
    std::optional<std::string> Problem() const;
    /// Runs one frame, without drawing.
    void Step(float realSeconds);
    /// Sets the game's calendar wrong by that much more. A scripted server keeps the right time.
    void ShiftDeviceClock(double seconds);
    /// Moves the calendar on, and a scripted server's with it, to the next moment at which the
    /// server's clock reads that hour (0 to 23, UTC). Never back: the server's records only go on.
    void AdvanceClockToHour(int hour);

    /// How the game's own server is started for these options, on the data in `folder`; a
    /// scripted one is then also given the game's clock.
    static server::ServerOptions EmbeddedServer(const Options& options,
                                                const std::filesystem::path& folder);

private:
    /// What the embedded server found of the records that it kept.
    enum class Records { Kept, Gone, SetAside };

    void Start(const Options& options);
    /// Throws for a scene that is not there.
    static void CheckScene(const std::string& wanted);
    static void OnDamagedScene(const std::string& file);
    void EndOn(const game::ProblemScreen::Reason& reason, const Options& options);
    /// Says what became of the records.
    Records StartServer(const Options& options, const std::filesystem::path& folder);
    static void ForgetLostRecords(Records records);
    void ConnectInput();

    /// The game's calendar time in milliseconds, for the server's thread.
    std::atomic<int64_t> calendar;
    bool scripted = false;
    /// As the options name it: empty for the user's own.
    std::filesystem::path dataFolder;
    double deviceClockError = 0;  ///< Seconds.
    std::optional<std::string> problem;
    /// The problem screen's line as it stood when this game began: one that another game of
    /// the same process showed is not this one's.
    std::string shownAtStart = game::ProblemScreen::Shown().line;
    // The server outlives the world, whose last words may be for it.
    std::unique_ptr<server::Server> server;
    std::unique_ptr<engine::World> world;
};

}  // namespace app

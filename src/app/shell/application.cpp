#include "app/shell/application.h"

#include <cerrno>

#include "engine/core/clock.h"
#include "engine/core/damaged_content.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/input/input_system.h"
#include "engine/scene/scenes.h"
#include "game/foundation/start_up/launch.h"
#include "game/foundation/start_up/problem_screen.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/session/net/auth_player_prefbs.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage_trouble.h"
#include "protocol/settings.h"
#include "server/server.h"
#include "server/store/database.h"
#include "server/store/store.h"

namespace app {

using platform::Services;

namespace {

/// The embedded server's database and the two files that SQLite keeps beside it, by their names in
/// the data folder.
constexpr std::string_view kServerDatabaseFiles[] = {
    "server/server.sqlite", "server/server.sqlite-wal", "server/server.sqlite-shm"};

/// Where the last scripted game of this process stopped: on what data, and at what time.
struct ScriptedStop {
    std::filesystem::path dataFolder;
    int64_t calendar = 0;
};
ScriptedStop lastScripted;

/// The player's folder cannot keep his progress, and the game ends on a screen that says so.
struct CannotKeep : std::runtime_error {
    explicit CannotKeep(game::ProblemScreen::Reason reason)
        : std::runtime_error(reason.line), reason(std::move(reason)) {}
    game::ProblemScreen::Reason reason;
};

/// A scripted game's clock is its own, and its embedded server follows it. Started again on the
/// same data, it goes on from where the last one stopped, as time would: its server never sees
/// time go back, nor leap to the system's day from one that a script had set. Any other starts at
/// the system's time, or later if an earlier game's clock ran ahead of it.
int64_t StartingCalendar(const Application::Options& options) {
    const int64_t system = engine::DateTime::SystemNow().milliseconds;
    if (!options.scripted) return system;
    if (!options.dataFolder.empty() && options.dataFolder == lastScripted.dataFolder)
        return lastScripted.calendar;
    return std::max(system, lastScripted.calendar);
}

}  // namespace

Application::Application(const Options& options)
    : calendar(StartingCalendar(options)),
      scripted(options.scripted),
      dataFolder(options.dataFolder) {
    try {
        Start(options);
    } catch (const engine::DamagedContent& damaged) {
        EndOn(game::ProblemScreen::DamagedGameFiles(damaged.file, damaged.what()), options);
    } catch (const CannotKeep& cannot) {
        EndOn(cannot.reason, options);
    }
}

void Application::Start(const Options& options) {
    if (!std::filesystem::is_directory(engine::paths::Content())) {
        throw engine::DamagedContent(
            "", fmt::format("the content is missing from {}: build it with ./run",
                            engine::paths::Content().string()));
    }
    std::filesystem::path folder = options.dataFolder;
    if (folder.empty()) {
        try {
            folder = Services::DefaultDataFolder();
        } catch (const std::runtime_error& error) {
            throw CannotKeep(game::ProblemScreen::NoFolder(error.what()));
        }
    }
    Records records = Records::Kept;
    try {
        // Opened before anything is put in it, so that it is private to the user from the start.
        platform::DataFiles::Open(folder);
        // Found now, a full or read-only disk is told of before anything fails on it.
        if (const std::optional<platform::StorageTrouble> trouble =
                platform::StorageTrouble::Of(folder)) {
            throw CannotKeep(game::ProblemScreen::FolderTrouble(
                *trouble, fmt::format("a file cannot be written there: {}", trouble->reason)));
        }
        engine::log::OpenFile(folder / "game.log");
        if (options.serverUrl.empty() && protocol::Settings::Load(folder).serverUrl.empty()) {
            records = StartServer(options, folder / "server");
        }
        game::launch::classic = options.classic;
        game::launch::classicScene = options.sceneAfterSignIn;
        world = std::make_unique<engine::World>(engine::World::Options{options.seed, {calendar}});
        world->Install<Services>(
            Services::Options{.dataFolder = options.dataFolder,
                              .serverUrl = server ? server->Url() : options.serverUrl,
                              .link = options.link,
                              .recordInsteadOfOpen = options.scripted,
                              .reportCrashes = !options.scripted});
    } catch (const engine::DamagedContent&) {
        throw;
    } catch (const CannotKeep&) {
        throw;
    } catch (const std::exception& error) {
        // Whatever failed, a folder that cannot take a file is the reason to tell the player.
        const std::optional<platform::StorageTrouble> trouble =
            platform::StorageTrouble::Of(folder);
        if (!trouble) throw;
        throw CannotKeep(game::ProblemScreen::FolderTrouble(*trouble, error.what()));
    }
    ForgetLostRecords(records);
    CheckScene(options.firstScene);
    CheckScene(options.sceneAfterSignIn);
    engine::scenes::Damaged().Add(&Application::OnDamagedScene);
    // A match of the single-player game's road ends with the process that played it: one killed
    // mid-match would otherwise take the next live match for its own.
    game::LegacyMatchRoad::End();
    game::HomeUIManager::StartVisit();
    ConnectInput();
    if (!options.firstScene.empty()) engine::scenes::Load(options.firstScene);
}

void Application::CheckScene(const std::string& wanted) {
    if (wanted.empty() || engine::scenes::Exists(wanted)) return;
    if (engine::scenes::Exists(kFirstScene))
        throw std::runtime_error("there is no scene " + wanted);
    throw engine::DamagedContent("scenes/" + wanted + ".xml", "the content is incomplete");
}

void Application::OnDamagedScene(const std::string& file) {
    if (file == fmt::format("scenes/{}.xml", game::ProblemScreen::kScene)) {
        // Nothing is left to say it with but the log.
        engine::log::Error("The game's own files are damaged: {} cannot be read", file);
        engine::World::Current().RequestQuit();
        return;
    }
    game::ProblemScreen::Show(
        game::ProblemScreen::DamagedGameFiles(file, fmt::format("{} cannot be read", file)));
}

std::optional<std::string> Application::Problem() const {
    if (problem) return problem;
    // The screen shown since the start; a damaged scene opens it without this object.
    if (const std::string& shown = game::ProblemScreen::Shown().line; shown != shownAtStart)
        return shown;
    return std::nullopt;
}

void Application::EndOn(const game::ProblemScreen::Reason& reason, const Options& options) {
    problem = reason.line;
    // What was made before the failure goes, and a bare world says why.
    world.reset();
    server.reset();
    world = std::make_unique<engine::World>(engine::World::Options{options.seed, {calendar}});
    engine::scenes::Damaged().Add(&Application::OnDamagedScene);
    game::ProblemScreen::Show(reason);
}

Application::~Application() {
    if (scripted) lastScripted = {dataFolder, calendar.load()};
}

server::ServerOptions Application::EmbeddedServer(const Options& options,
                                                  const std::filesystem::path& folder) {
    server::ServerOptions serving{.dataDir = folder,
                                  .newcomerMatches = options.newcomerMatches,
                                  .newcomerLevel = options.newcomerLevel};
    if (options.scripted || options.seedTheServer) serving.seed = options.seed;
    return serving;
}

Application::Records Application::StartServer(const Options& options,
                                              const std::filesystem::path& folder) {
    server::ServerOptions serving = EmbeddedServer(options, folder);
    serving.onFullDisk = [] {
        // Told for each request refused: the server does not say when it can save again.
        platform::DataFiles::NoteSaved(kServerDatabaseFiles[0]);
        platform::DataFiles::NoteFailedSave(kServerDatabaseFiles[0], ENOSPC);
    };
    if (options.scripted) {
        serving.clock = [this] {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(calendar));
        };
    }
    // Kept under another name, never deleted, and the game starts as it does without one. The
    // first screen tells the player, with the rest of what was set aside.
    const auto setAside = [] {
        for (const std::string_view file : kServerDatabaseFiles)
            platform::DataFiles::SetAside(file);
    };
    std::error_code error;
    const std::filesystem::path database = folder / "server.sqlite";
    const bool found = std::filesystem::exists(database, error);
    // SQLite takes an empty file for a new database, but none that it wrote is empty.
    const bool emptied = found && std::filesystem::file_size(database, error) == 0;
    if (emptied) {
        engine::log::Error("The embedded server's records are an empty file");
        setAside();
    }
    try {
        // A spoiled page deep in the file, or a record that reads back as other text, would
        // otherwise meet the first request that reads it, which the player sees only as a refused
        // sign-in. The records of one device are few.
        if (found && !emptied) {
            server::Database records(database);
            records.CheckPages();
            server::CheckRecords(records);
        }
        server = std::make_unique<server::Server>(serving);
    } catch (const server::DamagedDatabase& failure) {
        engine::log::Error("The embedded server cannot read its records: {}", failure.what());
        setAside();
        server = std::make_unique<server::Server>(std::move(serving));
        return Records::SetAside;
    }
    return emptied ? Records::SetAside : found ? Records::Kept : Records::Gone;
}

void Application::ForgetLostRecords(Records records) {
    if (records == Records::Kept) return;
    // A sign-in is what shows that there were records: without it, a new folder has none yet.
    const bool signedIn = game::AuthPlayerPrefbs::GetPlayerAuth().has_value();
    if (!signedIn) return;
    // The new records would refuse it, and a "Logged out" would stand over the words that say
    // why; the player signs in afresh instead.
    game::AuthPlayerPrefbs::ClearPlayerAuth();
    if (records == Records::Gone) platform::DataFiles::ReportLost(kServerDatabaseFiles[0]);
}

void Application::ConnectInput() {
    engine::input::Host& host = engine::World::Get<engine::input::InputSystem>().host;
    host.readClipboard = [] { return Services::GetDevice().LastCopied(); };
    host.writeClipboard = [](const std::string& text) {
        Services::GetDevice().CopyToClipboard(text);
    };
    host.storedKey = platform::Prefs::GetString;
}

void Application::Step(float realSeconds) {
    // Moved on first, so that what this frame sends never races with the server's clock.
    calendar = engine::Time::Utc().AddSeconds(realSeconds - deviceClockError).milliseconds;
    world->Step(realSeconds);
}

void Application::ShiftDeviceClock(double seconds) {
    deviceClockError += seconds;
    engine::Time::SetUtc(engine::Time::Utc().AddSeconds(seconds));
}

void Application::AdvanceClockToHour(int hour) {
    const engine::DateTime serverNow = engine::Time::Utc().AddSeconds(-deviceClockError);
    engine::DateTime target = serverNow.Date().AddHours(hour);
    if (target < serverNow) target = target.AddDays(1);
    engine::Time::SetUtc(engine::Time::Utc() + (target - serverNow));
    calendar = target.milliseconds;
}

}  // namespace app

/*
 * Reads and writes the player's files below one open folder, and remembers what went wrong until
 * someone collects it. Names are turned into paths by Path, whose empty result makes the other
 * operations fail quietly. Write fills a draft and renames it over the file, while Append goes to
 * the file itself; both record success or failure in a list under a mutex, since another thread
 * adds to it too. Opening a different folder, or closing it, forgets these reports.
 */
#include "platform/storage/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/storage/drafts.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace log = engine::log;

// Applies only when open creates the file; an existing one keeps its mode.
constexpr mode_t kPrivateFile = 0600;

fs::path& OpenFolder() {
    static fs::path folder;
    return folder;
}

std::vector<DataFiles::SetAsideFile>& SetAsideSoFar() {
    static std::vector<DataFiles::SetAsideFile> files;
    return files;
}

/// "<name>.damaged", or the first of "<name>.damaged.2", ".3"... that is free.
std::string DamagedName(std::string_view name) {
    // With "a.damaged" and "a.damaged.2" taken, "a" gives "a.damaged.3".
    std::string damaged = fmt::format("{}.damaged", name);
    for (int copy = 2; DataFiles::Exists(damaged); ++copy)
        damaged = fmt::format("{}.damaged.{}", name, copy);
    return damaged;
}

/// Saves that failed: those not yet told, and the names still failing. The embedded server notes
/// its own from its thread.
struct FailedSaves {
    std::mutex mutex;
    std::vector<DataFiles::FailedSave> untold;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> failing;
};
FailedSaves& TheFailedSaves() {
    static FailedSaves saves;
    return saves;
}

/// Set by tests, for a disk that they cannot fill.
std::atomic<int>& SimulatedError() {
    static std::atomic<int> error = 0;
    return error;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part: of 10 bytes with 4 written, 6 go round again. An interrupted
        // call returns -1, which counts as 0 here, so the same bytes are retried.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// `mode` is O_APPEND, or O_TRUNC for a file that must be on the disk when this returns.
bool WriteTo(const fs::path& path, std::string_view bytes, int mode) {
    if (const int simulated = DataFiles::SimulatedFailure()) {
        // ReportFailure reads errno, so a simulated failure must set it as a real one does.
        errno = simulated;
        return false;
    }
    std::error_code ignored;  // Opening fails too, and tells why.
    fs::create_directories(path.parent_path(), ignored);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, kPrivateFile);
    if (file < 0) return false;
    // A draft must reach the disk before it is renamed, or a crash could leave the new name on
    // missing bytes. Appends skip that wait.
    const bool written = WriteAll(file, bytes) && (mode == O_APPEND || fdatasync(file) == 0);
    // close stands first so that the descriptor is released even after a failed write.
    return close(file) == 0 && written;
}

bool ReportFailure(std::string_view name) {
    // Read before anything else can overwrite it, so callers come here straight from the failed
    // call.
    const int error = errno;
    // A file that keeps failing, such as the settings saved twice a second, is logged once.
    if (DataFiles::NoteFailedSave(name, error))
        log::Error("Cannot write {}: {}", name, std::strerror(error));
    return false;
}

}  // namespace

std::optional<std::string> DataFiles::Read(std::string_view name) {
    return Exists(name) ? engine::files::Read(Path(name)) : std::nullopt;
}

bool DataFiles::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = Path(name);
    // A refused name or a closed folder is not noted as a failed save.
    if (path.empty()) return false;
    const std::string draft = drafts::For(path);
    if (WriteTo(draft, bytes, O_TRUNC) && rename(draft.c_str(), path.c_str()) == 0) {
        NoteSaved(name);
        return true;
    }
    // Must come before unlink, which may change errno.
    ReportFailure(name);
    unlink(draft.c_str());
    return false;
}

bool DataFiles::Append(std::string_view name, std::string_view bytes) {
    const fs::path path = Path(name);
    if (path.empty()) return false;
    if (!WriteTo(path, bytes, O_APPEND)) return ReportFailure(name);
    NoteSaved(name);
    return true;
}

bool DataFiles::Exists(std::string_view name) {
    std::error_code error;
    // An error while looking, like an empty path, counts as not there.
    return fs::exists(Path(name), error);
}

bool DataFiles::Remove(std::string_view name) {
    if (!Exists(name)) return false;
    std::error_code error;
    // If this fails midway, part of a folder may already be gone although the result is false.
    fs::remove_all(Path(name), error);
    if (error) log::Error("Cannot remove {}: {}", name, error.message());
    return !error;
}

void DataFiles::SetAside(std::string_view name, std::string_view instead) {
    if (!Exists(name)) return;
    const std::string damaged = DamagedName(name);
    std::error_code error;
    fs::rename(Path(name), Path(damaged), error);
    // The file then stays where it is, and the failure goes to the log but not into the list for
    // the player.
    if (error) {
        log::Error("{} is damaged and cannot be set aside: {}", name, error.message());
        return;
    }
    log::Error("{} is damaged and has been set aside as {}", name, damaged);
    SetAsideSoFar().push_back({std::string(name), damaged, std::string(instead)});
}

void DataFiles::ReportLost(std::string_view name, std::string_view instead) {
    log::Error("{} is gone", name);
    SetAsideSoFar().push_back({std::string(name), {}, std::string(instead)});
}

void DataFiles::SimulateFailingDisk(int error) {
    SimulatedError() = error;
}

int DataFiles::SimulatedFailure() {
    return SimulatedError();
}

bool DataFiles::NoteFailedSave(std::string_view name, int error) {
    FailedSaves& saves = TheFailedSaves();
    const std::scoped_lock lock(saves.mutex);
    // For one name, failing twice, being saved and failing again returns true, false, then true.
    if (!saves.failing.emplace(name).second) return false;
    saves.untold.push_back({std::string(name), error});
    return true;
}

void DataFiles::NoteSaved(std::string_view name) {
    FailedSaves& saves = TheFailedSaves();
    const std::scoped_lock lock(saves.mutex);
    // `untold` is left alone: a failure since mended is still handed out, and IsFailing tells
    // whether it persists.
    if (const auto found = saves.failing.find(name); found != saves.failing.end())
        saves.failing.erase(found);
}

bool DataFiles::IsFailing(std::string_view name) {
    FailedSaves& saves = TheFailedSaves();
    const std::scoped_lock lock(saves.mutex);
    return saves.failing.contains(name);
}

std::vector<DataFiles::FailedSave> DataFiles::TakeFailedSaves() {
    FailedSaves& saves = TheFailedSaves();
    const std::scoped_lock lock(saves.mutex);
    // `failing` stays as it is, so a failure that goes on is not handed out a second time.
    return std::exchange(saves.untold, {});
}

std::vector<DataFiles::SetAsideFile> DataFiles::TakeSetAside() {
    return std::exchange(SetAsideSoFar(), {});
}

fs::path DataFiles::Path(std::string_view name) {
    if (Folder().empty()) return {};
    const fs::path relative(name);
    const auto leadsElsewhere = [](const fs::path& piece) { return piece == ".." || piece == "."; };
    // Pieces are compared whole: "a..b" passes, but "a/../b" is refused although it would stay
    // inside. A null character would cut the name short in system calls such as open.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::ranges::any_of(relative, leadsElsewhere)) {
        log::Error("Refused a file name outside the data folder");
        return {};
    }
    return Folder() / relative;
}

const fs::path& DataFiles::Folder() {
    return OpenFolder();
}

void DataFiles::Open(const fs::path& folder) {
    // The game opens its folder before its embedded server starts, and again with its services:
    // what was set aside meanwhile is still to be told.
    const fs::path opened = std::exchange(OpenFolder(), {});
    // The folder is already closed here, so if a step below throws, none is open. Reopening the
    // same one keeps the reports; the paths are compared as written, so a trailing slash makes a
    // different folder.
    if (folder.empty() || fs::absolute(folder) != opened) {
        SetAsideSoFar().clear();
        const std::scoped_lock lock(TheFailedSaves().mutex);
        TheFailedSaves().untold.clear();
        TheFailedSaves().failing.clear();
    }
    if (folder.empty()) return;
    // Only a folder made here is restricted to its owner; one that existed keeps its permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    OpenFolder() = fs::absolute(folder);
}

}  // namespace platform

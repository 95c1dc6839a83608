#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The player's files, in a folder that only the user can read. A name is a relative path
/// ("myps.xml", "DownloadedImages/card"); one that would leave the folder is refused. Failures
/// are logged and returned, never thrown.
class DataFiles {
public:
    /// None if the file is missing or unreadable.
    static std::optional<std::string> Read(std::string_view name);

    /// Replaces the file in one step, so that a crash leaves the old bytes or the new ones.
    /// Makes the folders on its way. A failure leaves the old bytes, and is noted for the player.
    static bool Write(std::string_view name, std::string_view bytes);

    /// Adds to the end of a file that is only ever added to, such as a journal.
    static bool Append(std::string_view name, std::string_view bytes);

    static bool Exists(std::string_view name);

    /// Removes a file, or a folder with all that is in it. False if there was nothing.
    static bool Remove(std::string_view name);

    /// Renames a file that cannot be understood to "<name>.damaged" and reports it, so that the
    /// game can start afresh without destroying it. One set aside before keeps its place: the
    /// next is "<name>.damaged.2", and so on. `instead` says, in the player's words, what the game
    /// does without the file; empty for the game's usual words for it.
    static void SetAside(std::string_view name, std::string_view instead = {});

    /// Reports a file that the game had and finds gone, with nothing to set aside, so that the
    /// player is told with the rest.
    static void ReportLost(std::string_view name, std::string_view instead = {});

    /// A file that was set aside, or lost: then `damagedName` is empty.
    struct SetAsideFile {
        std::string name, damagedName, instead;
    };
    /// Those set aside since the last call, for the player to be told; oldest first.
    static std::vector<SetAsideFile> TakeSetAside();

    /// A save that failed, for the player to be told: the file's name and the error number.
    struct FailedSave {
        std::string name;
        int error = 0;
    };
    /// Notes a save that failed, of a file here or of the embedded server's records; from any
    /// thread. Write notes its own. A file that keeps failing is noted once, until it is saved:
    /// false for one noted already.
    static bool NoteFailedSave(std::string_view name, int error);
    static void NoteSaved(std::string_view name);
    /// Whether a save of that name was noted as failed, and not as made since.
    static bool IsFailing(std::string_view name);
    /// Those noted since the last call, oldest first.
    static std::vector<FailedSave> TakeFailedSaves();

    /// Makes every write of the player's files fail with that error number, as a full disk
    /// (ENOSPC) or a read-only one (EROFS) would; 0 ends it. Tests have no such disk to hand.
    static void SimulateFailingDisk(int error);
    /// The error number that writes fail with; 0 when they are left to the disk.
    static int SimulatedFailure();

    /// Empty if the name is refused or no folder is open.
    static std::filesystem::path Path(std::string_view name);

    static const std::filesystem::path& Folder();

    /// Called by Services. Makes the folder if need be, or throws std::filesystem_error.
    /// An empty path closes the folder.
    static void Open(const std::filesystem::path& folder);
};

}  // namespace platform

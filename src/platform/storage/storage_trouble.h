#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Why a folder cannot keep the player's files: the disk that holds it is full, or it cannot be
/// written at all (a read-only disk, a folder of another user's).
struct StorageTrouble {
    enum class Kind { Full, Unwritable };

    Kind kind = Kind::Unwritable;
    std::filesystem::path folder;
    /// The system's words, such as "Read-only file system".
    std::string reason;

    /// Looks at a folder in which something failed: makes it if need be, writes a small file in it
    /// and reads the room left on its disk. None when it takes the file and has room.
    static std::optional<StorageTrouble> Of(const std::filesystem::path& folder);
    /// What a write's error number (errno) says of the folder that it failed in.
    static StorageTrouble From(int error, std::filesystem::path folder);
    /// Whether a write's error number means a full disk.
    static bool IsFull(int error);
};

}  // namespace platform

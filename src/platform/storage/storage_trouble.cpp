#include "platform/storage/storage_trouble.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/storage/data_files.h"
#include "platform/storage/drafts.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// As much as the embedded server's first records and the settings take, with room to spare: a disk
/// with less than this left fails the game's first saves.
constexpr std::size_t kProbeBytes = 256 << 10;
constexpr unsigned long long kLeastRoom = 1 << 20;

/// The error number of a write of a probe into the folder, or 0.
int ProbeWrite(const fs::path& folder) {
    if (const int simulated = DataFiles::SimulatedFailure()) return simulated;
    const fs::path probe = drafts::For(folder / ".room");
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return errno;
    const std::string bytes(kProbeBytes, '\0');
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) error = errno;
        if (written > 0) done += static_cast<std::size_t>(written);
    }
    if (error == 0 && fdatasync(file) != 0) error = errno;
    close(file);
    unlink(probe.c_str());
    return error;
}

}  // namespace

bool StorageTrouble::IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

StorageTrouble StorageTrouble::From(int error, fs::path folder) {
    return {IsFull(error) ? Kind::Full : Kind::Unwritable, std::move(folder), std::strerror(error)};
}

std::optional<StorageTrouble> StorageTrouble::Of(const fs::path& folder) {
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) return From(made.value(), folder);
    if (const int error = ProbeWrite(folder)) return From(error, folder);
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return From(EROFS, folder);
        if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kLeastRoom)
            return From(ENOSPC, folder);
    }
    return std::nullopt;
}

}  // namespace platform

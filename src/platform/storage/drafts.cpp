/*
 * Names drafts after the process that writes them and clears away those whose process is gone. For
 * builds the names and DrafterOf takes them apart, so the two must change together. ClearLeftOver
 * walks the folder with DrafterOf and IsRunning, and deletes only after the walk.
 */
#include "platform/storage/drafts.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace platform::drafts {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".new";

/// The process that drafted this, if its name is a draft's.
std::optional<pid_t> DrafterOf(const fs::path& path) {
    const std::string name = path.filename().string();
    if (!name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kSuffix.size());
    const std::size_t dot = stem.rfind('.');
    // A stem such as ".123" has a number but no target's name before it, so it is no draft.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::optional<int> pid = engine::text::ToInt(stem.substr(dot + 1));
    // The number must print back just as it stands in the name: "007" is refused, since 7 prints
    // as "7".
    if (!pid || *pid <= 0 || std::to_string(*pid) != stem.substr(dot + 1)) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

/// A process that exists but is another user's still counts as running.
bool IsRunning(pid_t pid) {
    // Signal 0 delivers nothing and only asks whether the process can be signalled. The errno is
    // read last, so it is that of the failed kill.
    return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

fs::path For(const fs::path& target) {
    return fmt::format("{}.{}{}", target.string(), getpid(), kSuffix);
}

int ClearLeftOver(const fs::path& folder) {
    std::error_code error;
    // Collected first, so that nothing is deleted under the iterator while it still walks the
    // tree.
    std::vector<fs::path> leftOver;
    for (auto entry = fs::recursive_directory_iterator(
             folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> drafter = DrafterOf(entry->path());
        if (!drafter) continue;
        // What a draft folder holds is the draft's, not drafts of its own.
        if (entry->is_directory(error)) entry.disable_recursion_pending();
        if (!IsRunning(*drafter)) leftOver.push_back(entry->path());
    }
    int removed = 0;
    for (const fs::path& draft : leftOver) {
        fs::remove_all(draft, error);
        if (error) {
            engine::log::Warning("Cannot remove the draft {}: {}", draft.string(), error.message());
        } else {
            ++removed;
        }
    }
    if (removed > 0) engine::log::Info("Removed {} drafts left by a game that stopped", removed);
    return removed;
}

}  // namespace platform::drafts

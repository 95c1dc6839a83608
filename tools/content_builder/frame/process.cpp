/*
 * Runs a child program with its three standard streams on memory files, waits for it to end, then
 * returns what it wrote or throws with its error output.
 */
#include "content_builder/frame/process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace builder {
namespace {

/// Stands in for a pipe: it never fills up, so neither side can block the other.
class MemoryFile {
public:
    // pwrite leaves the file offset at 0, so the child reads its input from the start.
    explicit MemoryFile(std::string_view bytes = "") : handle(memfd_create("io", MFD_CLOEXEC)) {
        if (handle < 0 || pwrite(handle, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::system_error(errno, std::generic_category(), "memory file");
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(handle); }

    std::string Contents() const {
        // Seeking to the end gives the size but moves the offset the child's copy shares, so call
        // this only once the child has ended.
        std::string bytes(lseek(handle, 0, SEEK_END), '\0');
        if (pread(handle, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::system_error(errno, std::generic_category(), "memory file");
        }
        return bytes;
    }

    const int handle;
};

}  // namespace

std::string RunProgram(const std::vector<std::string>& command, std::string_view input) {
    const MemoryFile in(input), out, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 stay open in the child, while the originals close when the program
    // starts.
    posix_spawn_file_actions_adddup2(&actions, in.handle, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.handle, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.handle, STDERR_FILENO);

    std::vector<char*> arguments;
    // The pointers borrow from `command`, which must hold at least the program's name.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int refusal =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (refusal != 0) throw std::system_error(refusal, std::generic_category(), command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], errors.Contents()));
    }
    return out.Contents();
}

}  // namespace builder

#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/paths.h"

/// The orvanta-server program on a free loopback port. It is killed outright with this object.
class ServerProcess {
public:
    /// Without a content folder, it serves the built content.
    explicit ServerProcess(std::filesystem::path dataFolder,
                           std::filesystem::path contentFolder = {})
        : dataFolder(std::move(dataFolder)), contentFolder(std::move(contentFolder)) {
        Start();
    }
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// After a `Kill`: on the same data, but at a new address. Tests and benchmarks make many
    /// users from loopback, so the program's caps on one address are lifted there.
    void Start() {
        constexpr const char* kWiden = "--widen-loopback-for-tests";
        const std::string program = engine::paths::Programs() / "orvanta-server";
        int ends[2];
        if (pipe(ends) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            if (contentFolder.empty()) {
                execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir",
                      dataFolder.c_str(), kWiden, nullptr);
            } else {
                execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir",
                      dataFolder.c_str(), "--content", contentFolder.c_str(), kWiden, nullptr);
            }
            _exit(127);
        }
        close(ends[1]);
        output = ends[0];

        std::string line;
        for (char next; read(output, &next, 1) == 1 && next != '\n';) line += next;
        constexpr std::string_view kReady = "listening on ";
        if (!line.starts_with(kReady)) {
            Kill();
            throw std::runtime_error(program + " did not start");
        }
        url = line.substr(kReady.size());
    }

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(std::exchange(pid, 0), nullptr, 0);
        close(output);
    }

    pid_t pid = 0;
    std::string url;

private:
    std::filesystem::path dataFolder, contentFolder;
    int output = -1;
};

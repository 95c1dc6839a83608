#pragma once

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"
#include "game/prelude.h"

namespace game {

/// An orvanta-drive that reads its script as it is written. It stands still between scripts.
class Client {
public:
    /// With no `serverUrl`, it plays on its embedded server, which keeps its data in `dataFolder`.
    Client(const std::filesystem::path& dataFolder, const std::string& serverUrl, int seed) {
        const std::string program = paths::Programs() / "orvanta-drive";
        const std::string seedText = std::to_string(seed);
        std::vector<const char*> words{program.c_str(),    "--no-render", "--data-dir",
                                       dataFolder.c_str(), "--seed",      seedText.c_str()};
        if (!serverUrl.empty()) words.insert(words.end(), {"--server", serverUrl.c_str()});
        words.insert(words.end(), {"-", nullptr});
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (pid == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            execv(program.c_str(), const_cast<char* const*>(words.data()));
            _exit(127);
        }
        close(ends[1]);
        channel = ends[0];
    }
    ~Client() {
        Kill();
        waitpid(pid, nullptr, 0);
        close(channel);
    }

    void Kill() const { kill(pid, SIGKILL); }

    /// Returns at once; `Finish` waits for the end.
    void Start(std::string script) const {
        script += "\nscreen\n";
        send(channel, script.data(), script.size(), MSG_NOSIGNAL);
    }

    /// The texts on the screen when the script has ended.
    std::vector<std::string> Finish() const {
        std::string line;
        for (char next; read(channel, &next, 1) == 1 && next != '\n';) line += next;
        if (line.empty()) throw std::runtime_error("the driver gave up");
        const json::Value screen = json::Parse(line);
        std::vector<std::string> texts;
        for (const json::Value& text : screen["texts"].AsArray())
            texts.push_back(text::Upper(text.AsString()));
        return texts;
    }

private:
    pid_t pid = 0;
    int channel = -1;
};

}  // namespace game

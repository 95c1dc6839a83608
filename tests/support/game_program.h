#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/paths.h"

/// A run of the player's program, as a terminal sees it.
struct GameProgramRun {
    /// Standard output and standard error together.
    std::string printed;
    int status = -1;
};

/// Runs the built player's program with these arguments, to its end.
inline GameProgramRun RunGameProgram(std::string_view arguments) {
    const std::string command =
        (engine::paths::Programs() / "orvanta").string() + " " + std::string(arguments) + " 2>&1";
    GameProgramRun run;
    FILE* program = popen(command.c_str(), "r");
    if (!program) return run;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), chunk.size(), program)) run.printed += chunk.data();
    const int ended = pclose(program);
    run.status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
    return run;
}

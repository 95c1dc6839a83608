/*
 * Command line entry: turns two folders and an environment variable into build settings, runs the
 * registered steps, then prints errors and totals. The exit code is 2 for wrong usage, 1 for a
 * failure and 0 otherwise.
 */
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "content_builder/frame/build.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: orvanta-content PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path project = argv[1];
    // Null when the variable is unset; the empty path it then becomes turns the cache off.
    const char* cache = std::getenv("ORVANTA_CONTENT_CACHE");
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    const builder::BuildReport report =
        builder::Build({.content = project / "content",
                        .code = project / "tools/content_builder",
                        .output = argv[2],
                        .cache = cache ? cache : "",
                        .threads = std::max(1u, std::thread::hardware_concurrency())},
                       builder::RegisteredSteps());

    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    fmt::print("content: {} built, {} from the cache, {} up to date, {} removed, {} failed\n",
               report.built, report.fromCache, report.upToDate, report.removed,
               report.errors.size());
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}

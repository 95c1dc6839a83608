// A fuzzer without the fuzzing engine: its entry over its examples, then over each file given, or
// each file of a folder given. The tests run every fuzzer so, which keeps each one compiling and
// sound on its own examples; given a finding that a fuzzing run kept, it shows it again. A finding
// ends the program as it ends a fuzzing run, with the input it was in named just before.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzzer.h"

namespace {

void Replay(std::string_view name, std::string_view input) {
    std::cerr << name << '\n';
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

/// The file, or a folder's files in the order of their names.
std::vector<std::filesystem::path> Inputs(const std::filesystem::path& given) {
    if (!std::filesystem::is_directory(given)) return {given};
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::ranges::sort(inputs);
    return inputs;
}

}  // namespace

int main(int count, char** arguments) {
    engine::log::SetEnabled(false);
    int replayed = 0;
    for (const std::string& example : fuzz::Examples())
        Replay(fmt::format("example-{}", ++replayed), example);
    for (const std::string_view given : std::span(arguments, count).subspan(1)) {
        for (const std::filesystem::path& input : Inputs(given)) {
            const std::optional<std::string> bytes = engine::files::Read(input);
            if (!bytes) {
                std::cerr << "can't read " << input.string() << '\n';
                return 2;
            }
            Replay(input.string(), *bytes);
            ++replayed;
        }
    }
    std::cerr << replayed << " inputs, nothing found\n";
    return 0;
}

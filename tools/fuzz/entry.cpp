// The fuzzing engine's two entries, over a fuzzer's `Examples` and `Try`.

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzzer.h"

/// Puts the examples into the corpus, which is the first argument.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    engine::log::SetEnabled(false);
    if (*count < 2 || !std::filesystem::is_directory((*arguments)[1])) return 0;
    const std::filesystem::path corpus = (*arguments)[1];
    for (int number = 0; const std::string& example : fuzz::Examples())
        engine::files::Write(corpus / fmt::format("example-{}", ++number), example);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

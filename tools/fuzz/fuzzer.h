#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

/// A fuzzer includes this once, and defines `Examples` and `Try`.
namespace fuzz {

/// Sound inputs to start from.
std::vector<std::string> Examples();

/// Whatever it throws is a finding.
void Try(std::string_view input);

inline void Expect(bool holds, std::string_view rule) {
    if (holds) return;
    std::cerr << "broken: " << rule << '\n';
    std::abort();
}

}  // namespace fuzz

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

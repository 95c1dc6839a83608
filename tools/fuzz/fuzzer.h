#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

/// A fuzzer's source includes this, and defines `Examples` and `Try`. `entry.cpp` makes the
/// fuzzing engine's entries of them; outside the fuzz build, `replay.cpp` calls the same entry over
/// the examples, and over any files it is given.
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

/// What the fuzzing engine calls.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

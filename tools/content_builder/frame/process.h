#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace builder {

/// Runs a program (no shell) with `input` on its standard input, and returns its standard output.
/// Throws, with what the program said, if it can't be started or fails.
std::string RunProgram(const std::vector<std::string>& command, std::string_view input = "");

}  // namespace builder

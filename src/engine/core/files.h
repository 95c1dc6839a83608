#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// None when the file is missing or can't be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Creates the folders and replaces the file; throws on failure. The player's data goes through
/// the platform's storage instead, which is atomic and private.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::files

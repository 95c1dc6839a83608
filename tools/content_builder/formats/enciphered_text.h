#pragma once

#include <filesystem>
#include <string>

namespace builder {

/// In the form of the game's built-in texts, under the pass phrase of that settings file. The
/// vector comes from the text, not from chance, so that two builds give the same bytes.
std::string Enciphered(const std::string& text, const std::filesystem::path& settingsFile);

}  // namespace builder

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

using Path = std::filesystem::path;

/// The whole file. Throws if it can't be read.
std::string ReadFile(const Path& file);

/// Makes the folders, and replaces the file in one move so that no reader sees half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file below the folder, sorted; only those with the extension (".svg") if one is given.
/// A missing folder has no files.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = "");

/// "a/b/c.svg" below "a" is "b/c".
std::string NameBelow(const Path& folder, const Path& file);

}  // namespace builder

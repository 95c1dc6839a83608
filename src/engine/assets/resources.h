#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The index of content. A resource is named by its path below resources/, without the extension
/// and whatever the case. Names are only ever looked up, never joined to a folder, so a text from
/// outside can't reach any other file.
namespace engine::resources {

/// Adds a folder laid out like the built content (resources/, scenes/, prefabs/, styles/, data/).
/// The built content is always there; later mounts hide earlier ones.
void Mount(const std::filesystem::path& root);
void Unmount(const std::filesystem::path& root);

/// `extension` includes the dot.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
/// The paths of the resources in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// A text asset: .txt, .xml or .json.
std::optional<std::string> ReadText(std::string_view path);

/// The same two for any section of the content, such as "scenes" or "data".
std::optional<std::filesystem::path> FindIn(std::string_view section, std::string_view path,
                                            std::string_view extension);
std::vector<std::string> ListIn(std::string_view section, std::string_view folder,
                                std::string_view extension);

}  // namespace engine::resources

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

/// Where a mounted folder comes from. A downloaded one is checked and fetched again when damaged;
/// one of the game's own can only be built or installed again.
enum class Origin { OwnContent, Downloaded };

/// Adds a folder laid out like the built content (resources/, scenes/, prefabs/, styles/, data/).
/// The built content is always there; later mounts hide earlier ones.
void Mount(const std::filesystem::path& root, Origin origin = Origin::OwnContent);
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

/// Whether a file that these give lies in a folder mounted as downloaded.
bool IsDownloaded(const std::filesystem::path& file);

}  // namespace engine::resources

/*
 * Maps a request path to a response that carries the path of a file under the root, not its
 * contents, or to a 404.
 */
#include "server/net/served_files.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"
#include "protocol/url.h"

namespace server {
namespace {

/// The client glues this to the address of a tradeable card's picture. One size serves all.
constexpr std::string_view kSizeSuffix = "x256";

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {
    {".png", "image/png"}, {".json", "application/json"}};

/// Rules out "..", hidden files and an absolute path alike.
bool IsPlainName(const std::string& segment) {
    return !segment.empty() && segment.front() != '.' &&
           std::ranges::all_of(segment, [](unsigned char character) {
               // Taking `unsigned char` matters: `std::isalnum` is undefined for the negative
               // values that non-ASCII bytes can have as `char`.
               return std::isalnum(character) || character == '-' || character == '_' ||
                      character == '.' || character == ' ';
           });
}

}  // namespace

HttpResponse NotFound() {
    return {.status = 404, .contentType = "text/plain", .body = "Not found\n"};
}

HttpResponse ServeFile(const std::filesystem::path& root, std::string_view path) {
    // `/cards/a.pngx256` becomes `cards/a.png`, so the real extension picks the content type
    // below.
    if (path.ends_with(kSizeSuffix)) path.remove_suffix(kSizeSuffix.size());
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string name = protocol::PercentDecode(path);
    std::error_code error;
    // Checked after decoding, so an escaped slash or dot counts like a literal one. Passing
    // `error` makes a failed lookup a 404 instead of an exception.
    if (!std::ranges::all_of(engine::text::Split(name, "/"), IsPlainName) ||
        !std::filesystem::is_regular_file(root / name, error)) {
        return NotFound();
    }
    HttpResponse response{.contentType = "application/octet-stream", .file = root / name};
    for (const auto& [extension, type] : kContentTypes) {
        // Case-sensitive: `a.PNG` keeps the octet-stream default.
        if (name.ends_with(extension)) response.contentType = type;
    }
    return response;
}

}  // namespace server

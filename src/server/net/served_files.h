#pragma once

#include "server/net/http_message.h"

namespace server {

/// The answer for a path at which the server offers nothing.
HttpResponse NotFound();

/// Answers with the file below `root` that the path names, or with 404. Needs no token.
HttpResponse ServeFile(const std::filesystem::path& root, std::string_view path);

}  // namespace server

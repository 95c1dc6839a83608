#pragma once

#include <filesystem>
#include <string>

namespace server {

struct HttpRequest {
    std::string method;
    std::string target;  ///< Path and query, still escaped.
    std::string host;
    std::string authorization;
    std::string version;        ///< The game's, from its "Version" header.
    std::string remoteAddress;  ///< The sender's IP address, as text.
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::filesystem::path file;  ///< If set, it is streamed in place of the body.
    /// How to sign in, which a 401 names: its WWW-Authenticate header.
    std::string challenge;
};

}  // namespace server

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/network_client.h"

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< http or https; any other scheme is a connection error.
    HttpHeaders headers;
    std::string body;

    /// A transfer that moves no byte for this long ends with a connection error.
    std::chrono::seconds stallLimit{90};
};

struct HttpResponse {
    /// Why no whole answer came; empty if one did, whatever its status.
    std::string connectionError;
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool IsConnectionError() const { return !connectionError.empty(); }

    /// Whether an answer came with a status from 200 to 299.
    bool Ok() const { return !IsConnectionError() && status / 100 == 2; }

    /// The connection error, or "HTTP 404" and the like.
    std::string Problem() const;

    /// The name's case does not matter. Empty if there is no such header.
    std::string Header(std::string_view name) const;
};

/// One request on its way. It changes only while the client is pumped.
struct HttpTransfer {
    bool done = false;
    HttpResponse response;  ///< Whole once `done`; until then `body` grows.

    /// Set to give the transfer up: it is never done and its callback never runs.
    bool abandoned = false;
};

/// HTTP and HTTPS without blocking; certificates are verified. The game's client is
/// Services::Http().
class HttpClient final : public NetworkClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    /// Starts a request. Poll the transfer or pass a callback, which runs in a later Pump and never
    /// inside this call. The request goes on even if the transfer is not kept.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback done = {});

    /// Holds up the calling thread until the answer is there. Not for use while a player watches.
    static HttpResponse SendBlocking(HttpRequest request);

    void Pump() override;
    bool Busy() const override;

private:
    struct Job;

    void* multi;
    std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace platform

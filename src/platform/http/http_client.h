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

    /// A transfer that takes longer than its deadline ends with a connection error, however
    /// steadily its bytes come: `deadlineGrace`, and the time that the answer's size needs at
    /// `kSlowestRate`. The size is the largest of `expectedBytes` (for an answer whose size the
    /// caller knows), the answer's Content-Length and what has come so far.
    std::chrono::seconds deadlineGrace{60};
    std::uint64_t expectedBytes = 0;

    /// A longer answer is cut off there and ends with a connection error.
    std::size_t largestBody = 512u << 20;
};

/// Bytes a second of the slowest line that a transfer is given time for.
inline constexpr std::uint64_t kSlowestRate = 32 << 10;

/// How long a transfer of `bytes` may take in all; see HttpRequest.
std::chrono::milliseconds TransferDeadline(std::chrono::seconds grace, std::uint64_t bytes);

struct HttpResponse {
    /// Why no whole answer came; empty if one did, whatever its status.
    std::string connectionError;
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool IsConnectionError() const { return !connectionError.empty(); }

    /// The server began to answer, but the answer came cut short or too large to take: the
    /// server may have done what it was asked. Always with a connection error.
    bool cut = false;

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

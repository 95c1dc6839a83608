/*
 * Runs HTTP transfers on libcurl without blocking the caller, with size and time limits. Send
 * wraps a request in a Job and hands its handle to the shared multi handle; transfers then advance
 * only while Pump is called. Pump collects finished and overdue jobs, takes them off the list and
 * only then runs their callbacks. Caller and Job share an HttpTransfer, through which the caller
 * reads the answer or abandons the request. SendBlocking uses a Job alone, without the multi
 * handle.
 */
#include "platform/http/http_client.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "protocol/url.h"

namespace platform {
namespace {

constexpr long kConnectLimitSeconds = 30;
constexpr long kMostRedirects = 5;

void StartLibrary() {
    // A local static is initialised once even if several threads arrive together, and libcurl
    // needs this call before its others.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// libcurl passes one header line at a time, without a terminating zero. The split is at the first
// colon, so "Date: 10:30" gives "Date" and "10:30"; the blank line at the end has none and is
// skipped.
std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, void* target) {
    HttpHeaders& headers = static_cast<HttpResponse*>(target)->headers;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // Those of a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(line.substr(0, colon), engine::text::Trim(line.substr(colon + 1)));
    }
    // Any other number would make libcurl abort the transfer.
    return count;
}

}  // namespace

std::chrono::milliseconds TransferDeadline(std::chrono::seconds grace, std::uint64_t bytes) {
    constexpr std::uint64_t kMillisecondsInSecond = 1000;
    // Multiplying first keeps parts of a second: half of kSlowestRate in bytes adds 500 ms, where
    // dividing first would add none.
    return grace + std::chrono::milliseconds(bytes * kMillisecondsInSecond / kSlowestRate);
}

std::string HttpResponse::Problem() const {
    return IsConnectionError() ? connectionError : fmt::format("HTTP {}", status);
}

// The first match wins. A missing header and an empty one look the same to the caller.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (engine::text::EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

// One transfer with the libcurl objects that it owns. libcurl holds pointers to the Job and to its
// response, so a Job must not move while it runs; the client's list therefore holds it by pointer.
struct HttpClient::Job {
    using Clock = std::chrono::steady_clock;

    Job(const HttpRequest& request, Callback callback)
        : largestBody(request.largestBody),
          expectedBytes(request.expectedBytes),
          grace(request.deadlineGrace),
          done(std::move(callback)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https cannot be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        // For other methods a redirect is returned to the caller as the answer, and the body is
        // not sent on to another address.
        Set(CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectLimitSeconds);
        // Together with the next option this ends a transfer that averages less than one byte a
        // second for the stall limit.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallLimit.count()));
        Set(CURLOPT_WRITEFUNCTION, TakeBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, TakeHeader);
        Set(CURLOPT_HEADERDATA, &transfer->response);
        Set(CURLOPT_PRIVATE, this);
        // The embedded server must be reached even where the environment names a proxy.
        if (const auto url = protocol::Url::Parse(request.url); url && url->IsLoopback()) {
            Set(CURLOPT_PROXY, "");
        }
        if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // The size must be set before the body is copied; otherwise libcurl would measure the
            // body up to its first zero byte. The copy is needed because the request is gone once
            // Send returns.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        SetHeaders(request.headers);
    }

    ~Job() {
        // The handle goes first, because it still refers to the header list, which libcurl does
        // not copy.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headerList);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    void SetHeaders(const HttpHeaders& headers) {
        // A name without a value removes libcurl's own Expect header, so a large body is sent
        // without first waiting for the server's consent.
        headerList = curl_slist_append(headerList, "Expect:");
        for (const auto& [name, value] : headers) {
            // Values come from servers and devices; a line break in one would start a new header.
            std::string line = name + ": " + value;
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headerList = curl_slist_append(headerList, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headerList);
    }

    static std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* target) {
        Job& job = *static_cast<Job*>(target);
        std::string& body = job.transfer->response.body;
        // The limit itself is allowed: with a limit of 100 and 60 bytes held, 40 more fit and 41
        // do not. Returning 0 makes libcurl fail the transfer, and the flag lets Finish name the
        // real cause.
        if (body.size() + count > job.largestBody) {
            job.tooLarge = true;
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    /// Whether the transfer has taken longer than its size allows.
    bool IsOverdue(Clock::time_point now) const {
        const int announced =
            engine::text::ToInt(transfer->response.Header("Content-Length")).value_or(0);
        // The largest of the three counts, so the deadline can grow while the body arrives: 0
        // expected, 5,000 announced and 8,000 received allow the time for 8,000.
        const std::uint64_t bytes =
            std::max({expectedBytes, static_cast<std::uint64_t>(std::max(announced, 0)),
                      static_cast<std::uint64_t>(transfer->response.body.size())});
        return now - started > TransferDeadline(grace, bytes);
    }

    void Finish(CURLcode result) {
        HttpResponse& response = transfer->response;
        // An HTTP error such as 404 is still a completed transfer and keeps its status and body.
        // In the other branch the response is replaced, so a partial body never reaches the
        // caller.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        } else {
            const bool cut = tooLarge || result == CURLE_PARTIAL_FILE;
            response = {.connectionError =
                            tooLarge ? "The answer is too large" : curl_easy_strerror(result),
                        .cut = cut};
        }
        // An abandoned transfer is never marked as done.
        transfer->done = !transfer->abandoned;
    }

    void GiveUpOverdue() {
        // Whether headers had arrived is read before the assignment replaces them. The handle is
        // still active here, so Pump must detach it before libcurl runs again.
        transfer->response = {.connectionError = "The transfer took too long",
                              .cut = !transfer->response.headers.empty()};
        transfer->done = !transfer->abandoned;
    }

    std::size_t largestBody;
    std::uint64_t expectedBytes;
    std::chrono::seconds grace;
    Clock::time_point started = Clock::now();
    bool tooLarge = false;
    CURL* handle = curl_easy_init();
    curl_slist* headerList = nullptr;
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    Callback done;
};

HttpClient::HttpClient() {
    StartLibrary();
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // libcurl wants each handle detached before it is freed, and the multi handle freed last.
    // Callbacks of unfinished jobs are not called.
    for (const auto& job : jobs) curl_multi_remove_handle(multi, job->handle);
    jobs.clear();
    curl_multi_cleanup(multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Callback done) {
    // The callback may be empty; the caller then watches the returned transfer, which outlives the
    // Job.
    const Job& job = *jobs.emplace_back(std::make_unique<Job>(request, std::move(done)));
    curl_multi_add_handle(multi, job.handle);
    return job.transfer;
}

HttpResponse HttpClient::SendBlocking(HttpRequest request) {
    StartLibrary();
    Job job(request, {});
    // The deadline by size is not checked here; the connection and stall limits still apply.
    job.Finish(curl_easy_perform(job.handle));
    return job.transfer->response;
}

void HttpClient::Pump() {
    if (jobs.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Job* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        // The job stays attached for now, because detaching its handle would invalidate the
        // message.
        job->Finish(message->data.result);
    }
    const auto now = Job::Clock::now();
    for (const auto& job : jobs) {
        // Checked after the messages, so a transfer that ended in this round is not called
        // overdue.
        if (!job->transfer->done && !job->transfer->abandoned && job->IsOverdue(now)) {
            job->GiveUpOverdue();
        }
    }

    // Taken out of the list first, because a callback may send the next request.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs) {
        if (!job->transfer->done && !job->transfer->abandoned) continue;
        curl_multi_remove_handle(multi, job->handle);
        ended.push_back(std::move(job));
    }
    // Moving a job out left a null pointer in its place.
    std::erase(jobs, nullptr);
    for (const auto& job : ended) {
        // Abandonment is tested again, because an earlier callback in this loop may have abandoned
        // a later transfer.
        if (job->transfer->abandoned || !job->done) continue;
        engine::errors::Guard("HTTP callback", [&] { job->done(job->transfer->response); });
    }
}

bool HttpClient::Busy() const {
    // Abandoned jobs stay in the list until the next Pump but do not count.
    return std::ranges::any_of(jobs, [](const auto& job) { return !job->transfer->abandoned; });
}

}  // namespace platform

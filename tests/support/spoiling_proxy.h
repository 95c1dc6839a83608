#pragma once

#include <string>

#include "platform/http/http_client.h"
#include "support/fake_http_server.h"

/// A stand-in on loopback in front of a real server: it passes every request on, but answers the
/// requests for one path as it is told to. A spoiled request can still reach the server first, as
/// a request whose answer is lost on its way back does: the server has done what it was asked.
class SpoilingProxy {
public:
    using Reply = FakeHttpServer::Reply;

    /// `serverUrl` without a path, such as "http://127.0.0.1:4000".
    explicit SpoilingProxy(std::string serverUrl) : serverUrl(std::move(serverUrl)) { Mend(); }

    /// Ends in "/".
    const std::string& Url() const { return fake.Url(); }

    /// A request whose target holds `path` gets `reply`; with `passOn`, once the server has
    /// answered it, and with the server's status and body where `reply` has none.
    void Spoil(const std::string& path, Reply reply, bool passOn = false) {
        fake.Answer([=, this](const FakeHttpServer::Request& request) {
            if (!engine::text::Contains(request.target, path)) return PassOn(request);
            if (!passOn) return reply;
            Reply answer = PassOn(request);
            answer.manner = reply.manner;
            if (!reply.body.empty()) answer.body = reply.body;
            return answer;
        });
    }
    void Mend() {
        fake.Answer([this](const FakeHttpServer::Request& request) { return PassOn(request); });
    }

    /// The targets of the requests since the last call, in order.
    std::vector<std::string> TakeTargets() {
        std::vector<std::string> targets;
        for (const auto& request : fake.TakeRequests()) targets.push_back(request.target);
        return targets;
    }

private:
    Reply PassOn(const FakeHttpServer::Request& request) const {
        platform::HttpHeaders headers;
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length" && name != "Connection")
                headers.emplace_back(name, value);
        }
        const platform::HttpResponse answer =
            platform::HttpClient::SendBlocking({.method = request.method,
                                                .url = serverUrl + request.target,
                                                .headers = std::move(headers),
                                                .body = request.body});
        if (answer.IsConnectionError()) return {.manner = Reply::Manner::Reset};
        return {answer.status, answer.body};
    }

    std::string serverUrl;
    FakeHttpServer fake;
};

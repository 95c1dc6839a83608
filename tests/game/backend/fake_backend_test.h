/*
 * Signs a client in against a scripted server while the fixture is constructed, so that a test
 * starts with a known key and an empty list of requests. A test queues a reply, calls an
 * operation, takes the request with Sent() and reads its sealed field with Opened().
 */
#pragma once

#include "game/session/net/custom_www_form.h"
#include "protocol/envelope.h"
#include "protocol/settings.h"
#include "support/backend_test.h"
#include "support/fake_http_server.h"

namespace game {

/// A signed-in client of a server that answers as it is told to.
class FakeBackendTest : public BackendTest {
protected:
    using Reply = FakeHttpServer::Reply;

    static constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";

    FakeBackendTest() {
        StartBackend(server.Url());
        // The client takes its key from the token at tokenKeyOffset, so the filler before kKey
        // must be exactly that long for Opened() to work with its default key.
        token = std::string(protocol::Settings::Current().tokenKeyOffset, 't').append(kKey);
        server.Answer(Success("{}"));
        Ask(&ServerManager::FindUserById, LoginSuccess{.auth_token = token});
        Store().SetUserData({._id = "me"});
        // Drops the sign-in's own request, which Sent() would otherwise count.
        server.TakeRequests();
    }

    static Reply Success(std::string_view payload) {
        return {200, fmt::format(R"({{"error":false,"message":"OK","response":{}}})", payload)};
    }

    /// The one request since the last call, once it has arrived.
    FakeHttpServer::Request Sent() {
        platform::Services::WaitUntilIdle();
        const auto requests = server.TakeRequests();
        EXPECT_EQ(requests.size(), 1);
        return requests.at(0);
    }

    // An absent field gives "" and one that does not open gives "wrong key", so a test can tell
    // the two apart.
    static std::string Opened(const FakeHttpServer::Request& request, std::string_view key = kKey,
                              std::string_view field = "data") {
        for (const auto& [name, value] : protocol::DecodeForm(request.body)) {
            if (name == field) return protocol::OpenEnvelope(value, key).value_or("wrong key");
        }
        return "";
    }

    FakeHttpServer server;
    std::string token;
};

}  // namespace game

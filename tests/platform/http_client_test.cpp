#include "platform/http/http_client.h"

#include "engine/core/errors.h"
#include "platform/services.h"
#include "support/fake_http_server.h"

namespace platform {
namespace {

using Manner = FakeHttpServer::Reply::Manner;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        const auto transfer = client.Send(std::move(request));
        EXPECT_TRUE(Services::WaitUntilIdle());
        return transfer->response;
    }

    FakeHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, SendsWhatItIsGivenAndAnswersOnlyWhenPumped) {
    server.Answer({428, "update"});
    std::optional<HttpResponse> response;
    client.Send({"PUT", server.Url() + "a?b=c", {{"Version", "1\r\nEvil: yes"}}, {"x\0y", 3}},
                [&](const HttpResponse& answer) { response = answer; });
    EXPECT_FALSE(response);
    EXPECT_TRUE(Services::Busy());
    ASSERT_TRUE(Services::WaitUntilIdle());

    EXPECT_FALSE(response.value().IsConnectionError());
    EXPECT_EQ(response->status, 428);
    EXPECT_EQ(response->body, "update");
    EXPECT_EQ(response->Header("content-length"), "6");
    const auto request = server.TakeRequests().at(0);
    EXPECT_EQ(request.method + request.target, "PUT/a?b=c");
    EXPECT_EQ(request.body, std::string("x\0y", 3));
    EXPECT_FALSE(request.headers.contains("Evil"));
}

TEST_F(HttpClientTest, AnythingShortOfAWholeAnswerIsAConnectionError) {
    for (const Manner manner : {Manner::Reset, Manner::CutShort}) {
        server.Answer({200, "half", manner});
        const HttpResponse response = Fetch({.url = server.Url()});
        EXPECT_TRUE(response.IsConnectionError());
        EXPECT_EQ(response.body, "");
    }
    const std::string nobody = FakeHttpServer().Url();
    for (const std::string& url : {nobody, std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_TRUE(Fetch({.url = url}).IsConnectionError()) << url;
        EXPECT_TRUE(HttpClient::SendBlocking({.url = url}).IsConnectionError()) << url;
    }
}

TEST_F(HttpClientTest, AnAbandonedTransferHoldsNobodyUp) {
    server.Answer({.manner = Manner::Silence});
    const auto transfer = client.Send({.url = server.Url()}, [](auto&) { ADD_FAILURE(); });
    EXPECT_FALSE(Services::WaitUntilIdle(std::chrono::milliseconds(20)));
    transfer->abandoned = true;
    client.Pump();
    EXPECT_FALSE(Services::Busy());
    EXPECT_FALSE(transfer->done);
}

TEST_F(HttpClientTest, ACallbackMaySendAgainOrThrow) {
    server.Answer({200, "ok"});
    engine::errors::Reset();
    std::string second;
    client.Send({.url = server.Url()}, [&](auto&) {
        client.Send({.url = server.Url()},
                    [&](const HttpResponse& answer) { second = answer.body; });
        throw std::runtime_error("careless caller");
    });
    ASSERT_TRUE(Services::WaitUntilIdle());
    EXPECT_EQ(second, "ok");
    EXPECT_EQ(engine::errors::Count(), 1);
}

}  // namespace
}  // namespace platform

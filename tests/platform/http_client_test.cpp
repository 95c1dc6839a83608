/*
 * Sends requests to a local server that can answer whole, slowly, in part or not at all, and
 * checks what reaches the caller. `Send` hands back a transfer at once; its response, and the
 * callback if one was given, follow while the services are pumped. An answer that does not arrive
 * whole is reported in the response as a connection error, not thrown.
 */
#include "platform/http/http_client.h"

#include "engine/core/errors.h"
#include "platform/services.h"
#include "support/fake_http_server.h"

namespace platform {
namespace {

using Manner = FakeHttpServer::Reply::Manner;

class HttpClientTest : public testing::Test {
protected:
    // Sends without a callback and reads the response off the transfer, which is therefore held
    // until the services are idle.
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
    // The body's length is given because it holds a zero byte, where a plain C string would end.
    // The header's value holds a line break that would start a second header if it were sent as it
    // stands.
    client.Send({"PUT", server.Url() + "a?b=c", {{"Version", "1\r\nEvil: yes"}}, {"x\0y", 3}},
                [&](const HttpResponse& answer) { response = answer; });
    // `Send` must not call back from within itself; until the pump runs, the transfer only counts
    // as busy.
    EXPECT_FALSE(response);
    EXPECT_TRUE(Services::Busy());
    ASSERT_TRUE(Services::WaitUntilIdle());

    // An error status such as 428 is still a whole answer, so it is no connection error.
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
        // Both manners are connection errors, but `cut` tells an answer that broke off from a line
        // that was reset. The half that did arrive is withheld.
        EXPECT_EQ(response.cut, manner == Manner::CutShort);
        EXPECT_EQ(response.body, "");
    }
    server.Answer({200, std::string(5000, 'x')});
    // 5000 bytes against a limit of 4000: the transfer ends early and counts as cut.
    const HttpResponse tooLarge = Fetch({.url = server.Url(), .largestBody = 4000});
    EXPECT_TRUE(tooLarge.IsConnectionError());
    EXPECT_TRUE(tooLarge.cut);
    // The temporary server is gone at the end of this statement, which leaves an address where it
    // no longer listens.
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
    // The flag is acted on by the next pump. The transfer then stops counting as busy without
    // being done, and its callback is not called.
    transfer->abandoned = true;
    client.Pump();
    EXPECT_FALSE(Services::Busy());
    EXPECT_FALSE(transfer->done);
}

// A byte now and then keeps clear of the stall limit, but not of the deadline that the answer's
// size sets; a large answer that the caller expects is given the time for it.
TEST_F(HttpClientTest, ATransferEndsByTheDeadlineOfItsSize) {
    using std::chrono::milliseconds, std::chrono::seconds;
    // At 50 ms a byte, 110 bytes need about 5.5 s and overrun a grace of one second. Ten bytes
    // need about half a second: with no grace they arrive whole when the caller expects a large
    // answer, and fail when it expects nothing.
    const struct {
        std::size_t bodyBytes;
        std::chrono::seconds grace;
        std::uint64_t expectedBytes;
        bool whole;
    } cases[] = {
        {110, seconds(1), 0, false},
        {10, seconds(0), 2 * kSlowestRate, true},
        {10, seconds(0), 0, false},
    };
    for (const auto& [bodyBytes, grace, expectedBytes, whole] : cases) {
        server.Answer({200, std::string(bodyBytes, 'x'), Manner::Trickle, milliseconds(50)});
        const HttpResponse response =
            Fetch({.url = server.Url(), .deadlineGrace = grace, .expectedBytes = expectedBytes});
        EXPECT_EQ(response.IsConnectionError(), !whole) << bodyBytes << " " << expectedBytes;
        EXPECT_EQ(response.body.size(), whole ? bodyBytes : 0);
    }
}

TEST_F(HttpClientTest, ACallbackMaySendAgainOrThrow) {
    server.Answer({200, "ok"});
    // The count is shared across tests, so it starts from zero here.
    engine::errors::Reset();
    std::string second;
    // The callback starts another transfer and then throws. The exception must end up in the error
    // count rather than leave the wait, and the second transfer must still be answered.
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

// What clients and proxies take for granted of any HTTP server, spoken as raw bytes on loopback.
#include "server/server_test.h"

namespace {

using HttpRules = ServerTest;

/// The value of one header of an answer's head, empty when it has none.
std::string HeaderOf(const HttpLine::Answer& answer, std::string_view name) {
    const std::regex line(fmt::format("\r\n{}: ([^\r]*)", name), std::regex::icase);
    std::smatch found;
    return std::regex_search(answer.head, found, line) ? found[1].str() : std::string();
}

/// A GET of each kind of thing that the server answers: its own page, the API before and after a
/// sign-in, a served picture, a Socket.IO handshake that is refused, and a file that is not there.
constexpr std::string_view kTargets[] = {
    "/",           "/api/v1/ping",    "/api/v1/user/find", "/images/shots/shot.png",
    "/socket.io/", "/images/none.png"};

// A HEAD is answered as a GET would be, with its status and headers but without its body: a body
// sent after it would be read as the start of the next answer on a kept line.
TEST_F(HttpRules, AHeadIsAnsweredAsAGetWithoutItsBody) {
    HttpLine line(server.Port());
    for (const std::string_view target : kTargets) {
        line.Request("HEAD", target);
        line.Request("GET", target);
        const HttpLine::Answer head = line.ReadWithoutBody(5s);
        const HttpLine::Answer get = line.Read(5s);
        ASSERT_NE(get.status, 0) << target << ": the GET after the HEAD was out of step";
        EXPECT_EQ(head.status, get.status) << target;
        for (const std::string_view header : {"Content-Type", "Content-Length"})
            EXPECT_EQ(HeaderOf(head, header), HeaderOf(get, header)) << target << " " << header;
        EXPECT_EQ(HeaderOf(get, "Content-Length"), std::to_string(get.body.size())) << target;
    }
    EXPECT_EQ(line.Ask("GET", "/api/v1/ping").status, 200) << "the line is still in step";
}

// A proxy names the whole address in the request line, and the server must take it so. The
// address's host then stands for the Host header, which links in replies follow.
TEST_F(HttpRules, AnAbsoluteTargetIsServedAsItsPath) {
    for (const std::string_view target :
         {"http://127.0.0.1:8460/api/v1/ping", "HTTP://example.org/api/v1/ping?a=1"}) {
        HttpLine line(server.Port());
        line.Send(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", target));
        const HttpLine::Answer answer = line.Read(5s);
        EXPECT_EQ(answer.status, 200) << target;
        EXPECT_THAT(answer.body, HasSubstr(R"("error":false)")) << target;
    }
    HttpLine line(server.Port());
    line.Send(
        "GET http://proxied.example:9000/api/v1/user/coins/details HTTP/1.1\r\nHost: x\r\n"
        "Authorization: Bearer none\r\n\r\n");
    EXPECT_EQ(line.Read(5s).status, 401) << "an absolute target is routed as its path";
    line.Send("GET http://127.0.0.1 HTTP/1.1\r\nHost: x\r\n\r\n");
    const HttpLine::Answer root = line.Read(5s);
    EXPECT_EQ(root.status, 200) << "an address without a path is the root";
    EXPECT_THAT(root.body, HasSubstr("server"));
}

// A client that asks before it sends a body waits for a 100 Continue; without one it waits its
// own time, a second or more, before sending anyway. A body that will be refused is not asked for.
TEST_F(HttpRules, ARequestThatExpectsToContinueIsToldToContinue) {
    const std::string body = "data=x";
    HttpLine line(server.Port());
    line.Send(
        fmt::format("POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\n"
                    "Expect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                    body.size()));
    EXPECT_EQ(line.ReadWithoutBody(2s).status, 100) << "no 100 Continue came";
    line.Send(body);
    const HttpLine::Answer answer = line.Read(5s);
    EXPECT_EQ(answer.status, 400);
    EXPECT_THAT(answer.body, HasSubstr("could not be read"));

    HttpLine large(server.Port());
    large.Send(
        "POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
        "Content-Length: 5000000\r\n\r\n");
    EXPECT_EQ(large.Read(5s).status, 413) << "a body too large was asked for";
}

// Two Host headers name two servers, and a proxy in front may have chosen the other one.
TEST_F(HttpRules, ARequestWithTwoHostHeadersIsRefused) {
    for (const std::string_view hosts : {"Host: a\r\nHost: b\r\n", "Host: a\r\nHost: a\r\n"}) {
        HttpLine line(server.Port());
        line.Send(fmt::format("GET /api/v1/ping HTTP/1.1\r\n{}\r\n", hosts));
        const HttpLine::Answer answer = line.Read(5s);
        EXPECT_EQ(answer.status, 400) << hosts;
        EXPECT_THAT(answer.body, HasSubstr("could not be read")) << hosts;
        EXPECT_TRUE(line.IsEndedByServer(5s)) << hosts;
    }
}

// A request's body is chunked only when chunked is its last transfer coding; under any other
// coding its length cannot be known. Read as having none, the body's bytes would be taken for the
// next request, which is how a request is smuggled past a proxy that reads them otherwise.
TEST_F(HttpRules, ARequestWhoseBodyLengthCannotBeKnownIsRefused) {
    const std::string smuggled = "GET /api/v1/ping HTTP/1.1\r\nHost: x\r\n\r\n";
    for (const std::string_view codings :
         {"chunked, identity", "identity", "gzip", "", "identity\r\nContent-Length: 5"}) {
        HttpLine line(server.Port());
        line.Send(
            fmt::format("GET /api/v1/ping HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: {}\r\n\r\n{}",
                        codings, smuggled));
        const HttpLine::Answer answer = line.Read(5s);
        EXPECT_EQ(answer.status, 400) << codings;
        EXPECT_THAT(answer.body, HasSubstr("could not be read")) << codings;
        // Well under the 5 s that a kept line waits for its next request.
        EXPECT_TRUE(line.IsEndedByServer(2s)) << codings << ": a request was read from the body";
    }
    // Chunked last, on one header or over two, frames the body.
    for (const std::string_view codings : {"chunked", "gzip\r\nTransfer-Encoding: chunked"}) {
        HttpLine line(server.Port());
        line.Send(
            fmt::format("GET /api/v1/ping HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: {}\r\n\r\n"
                        "0\r\n\r\n",
                        codings));
        EXPECT_EQ(line.Read(5s).status, 200) << codings;
        EXPECT_EQ(line.Ask("GET", "/api/v1/ping").status, 200) << codings << ": out of step";
    }
}

// Some clients end a body with one more line break than its length counts, and the next request
// on the line then begins with an empty line.
TEST_F(HttpRules, EmptyLinesBeforeARequestAreIgnored) {
    HttpLine line(server.Port());
    for (const std::string_view empty : {"\r\n", "\r\n\r\n", "\n"}) {
        line.Send(empty);
        line.Request("GET", "/api/v1/ping");
        EXPECT_EQ(line.Read(5s).status, 200) << testing::PrintToString(empty);
    }
    // The empty lines count towards the request's time: they can't hold a line for ever.
    HttpLine trickle(server.Port());
    bool ended = false;
    for (int sent = 0; sent < 30 && !ended; ++sent) {
        trickle.Send("\r\n");
        ended = trickle.IsEndedByServer(500ms);
    }
    EXPECT_TRUE(ended);
}

// Every answer says when it was made, on the server's own clock, as a client's cache reckons
// with it: successes, refusals, files and answers that the listener gives by itself alike.
TEST_F(HttpRules, EveryAnswerIsDated) {
    const std::string kServersNow = "Sun, 01 Mar 2026 09:00:00 GMT";
    HttpLine line(server.Port());
    for (const std::string_view target : kTargets)
        EXPECT_EQ(HeaderOf(line.Ask("GET", target), "Date"), kServersNow) << target;
    Advance(26h + 5min + 7s);
    EXPECT_EQ(HeaderOf(line.Ask("POST", "/api/v1/guest/login", "x"), "Date"),
              "Mon, 02 Mar 2026 11:05:07 GMT");

    HttpLine unreadable(server.Port());
    unreadable.Send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\n");
    EXPECT_NE(HeaderOf(unreadable.Read(5s), "Date"), "");
    HttpLine socket(server.Port());
    socket.Send(
        "GET /rooms HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    const HttpLine::Answer switched = socket.ReadWithoutBody(5s);
    EXPECT_EQ(switched.status, 101);
    EXPECT_NE(HeaderOf(switched, "Date"), "");
}

// A WebSocket asked for at an address that offers none is not found, as a page there would not
// be; a switch that the server then closes at once tells the client nothing of why.
TEST_F(HttpRules, AWebSocketWhereTheServerOffersNoneIsNotFound) {
    for (const std::string_view target : {"/nothing", "/rooms/x", "/api/v1/ping"}) {
        HttpLine line(server.Port());
        line.Send(fmt::format(
            "GET {} HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n",
            target));
        EXPECT_EQ(line.Read(5s).status, 404) << target;
    }
}

// A 401 names the way to sign in, which is a bearer token, and keeps the words on which the game
// logs its player out.
TEST_F(HttpRules, ARefusedSignInSaysHowToSignIn) {
    HttpLine line(server.Port());
    for (const std::string_view authorization : {"", "Authorization: Bearer stale\r\n"}) {
        line.Send(
            fmt::format("GET /api/v1/user/find HTTP/1.1\r\nHost: x\r\n{}\r\n", authorization));
        const HttpLine::Answer answer = line.Read(5s);
        EXPECT_EQ(answer.status, 401) << authorization;
        EXPECT_THAT(HeaderOf(answer, "WWW-Authenticate"), testing::StartsWith("Bearer "))
            << authorization;
        EXPECT_THAT(answer.body, HasSubstr("Please authenticate")) << authorization;
    }
    EXPECT_EQ(HeaderOf(line.Ask("GET", "/api/v1/ping"), "WWW-Authenticate"), "");
}

}  // namespace

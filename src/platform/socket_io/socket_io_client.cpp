/*
 * Runs a Socket.IO connection as a state machine driven by Pump, which reads the line, then checks
 * the single deadline, then calls the handlers. Incoming text is peeled in two layers, first the
 * transport character and then the socket character, until an event is left. Whatever handlers
 * should hear is queued as a notice, so they never run in the middle of a state change. A lost
 * line leads to another attempt while some remain; stopping drops the line and the unsent events.
 */
#include "platform/socket_io/socket_io_client.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crypto/secure_random.h"
#include "engine/core/errors.h"
#include "engine/core/json_records.h"
#include "platform/web_socket/web_socket.h"

namespace platform {
namespace {

namespace json = engine::json;

// Goes straight to WebSocket, without the long polling that Engine.IO can start with.
constexpr std::string_view kEndpoint = "socket.io/?EIO=4&transport=websocket";

/// The first character of a WebSocket message.
enum TransportPacket : char { kOpen = '0', kClose = '1', kPing = '2', kMessage = '4' };

/// The character after kMessage.
enum SocketPacket : char { kConnect = '0', kDisconnect = '1', kEvent = '2', kConnectError = '4' };

constexpr std::string_view kPongText = "3";
constexpr std::string_view kConnectText = "40";
constexpr std::string_view kDisconnectText = "41";
// Transport character 4, a message, followed by socket character 2, an event.
constexpr std::string_view kEventText = "42";

/// The members of the opening packet that matter here, in milliseconds.
struct Handshake {
    int pingInterval = 0;
    int pingTimeout = 0;

    REFLECT(Handshake, pingInterval, pingTimeout);
};

std::string EventPacket(std::string_view event, json::Value argument) {
    return std::string(kEventText) + json::Value(json::Array{event, std::move(argument)}).Dump();
}

}  // namespace

SocketIoClient::SocketIoClient(std::string_view serverUrl, Options options)
    : url(serverUrl), options(std::move(options)) {
    if (!url.ends_with('/')) url += '/';
    url += kEndpoint;
}

SocketIoClient::~SocketIoClient() {
    Close();
}

void SocketIoClient::Open() {
    // A pending retry is not Closed either, so Open cannot cut its delay short.
    if (state != State::Closed) return;
    attempts = 0;
    Connect();
}

void SocketIoClient::Close() {
    if (state == State::Connected) {
        line->Send(std::string(kDisconnectText));
        // Only queued: handlers hear it at the next Pump, and not at all when the destructor
        // closes the client.
        notices.push_back({"disconnect", "io client disconnect"});
    }
    Stop();
}

void SocketIoClient::On(const std::string& event, Handler handler) {
    // Several handlers may share an event; they run in the order in which they were added.
    handlers.emplace(event, std::move(handler));
}

void SocketIoClient::Emit(std::string_view event, std::string_view text) {
    Send(EventPacket(event, text));
}

void SocketIoClient::Emit(std::string_view event, const std::vector<std::string>& texts) {
    Send(EventPacket(event, json::ToValue(texts)));
}

void SocketIoClient::Pump() {
    // Reading comes first, so that a ping already received extends the deadline before it is
    // tested.
    if (line) ReadLine();
    if (state != State::Closed && Clock::now() >= deadline) OnDeadline();
    RaiseNotices();
}

void SocketIoClient::Connect() {
    state = State::Connecting;
    deadline = Clock::now() + options.timeout;
    line = std::make_unique<WebSocket>(url, options.timeout);
}

void SocketIoClient::ReadLine() {
    for (const WebSocket::Event& event : line->Poll()) {
        // An earlier packet of this batch may have dropped the line. The rest is then ignored, so
        // one loss is not counted twice.
        if (!line) return;
        if (event.kind == WebSocket::Event::Kind::Message) OnTransportPacket(event.text);
        if (event.kind == WebSocket::Event::Kind::Closed) {
            LoseLine(event.text.empty() ? "transport close" : event.text);
        }
    }
}

void SocketIoClient::OnTransportPacket(std::string_view packet) {
    if (packet.empty()) return;
    // Any packet proves that the server is alive, not just a ping. While connecting, the deadline
    // stays put, so a server that talks but never completes the handshake still times out.
    if (state == State::Connected) deadline = Clock::now() + longestSilence;
    switch (packet.front()) {
        case kOpen: return OnHandshake(packet.substr(1));
        case kClose: return LoseLine("transport close");
        case kPing: return line->Send(std::string(kPongText));
        case kMessage: return OnSocketPacket(packet.substr(1));
    }
}

void SocketIoClient::OnHandshake(std::string_view text) {
    const auto handshake = json::TryRead<Handshake>(text);
    if (!handshake || handshake->pingInterval <= 0) return LoseLine("bad handshake");
    // An interval of 25000 and a timeout of 20000 allow 45 seconds of silence.
    longestSilence = std::chrono::milliseconds(handshake->pingInterval) +
                     std::chrono::milliseconds(handshake->pingTimeout);
    // The state stays Connecting until the server answers with its own connect packet.
    line->Send(std::string(kConnectText) + (options.auth ? options.auth() : ""));
}

void SocketIoClient::OnSocketPacket(std::string_view packet) {
    if (packet.empty()) return;
    switch (packet.front()) {
        case kConnect: return OnConnected();
        case kEvent: return OnEvent(packet.substr(1));
        // The server means both refusals: asking again would get the same answer.
        case kDisconnect: notices.push_back({"disconnect", "io server disconnect"}); return Stop();
        case kConnectError:
            notices.push_back({"error", std::string(packet.substr(1))});
            return Stop();
    }
}

void SocketIoClient::OnConnected() {
    // A repeated connect packet must not raise "connect" again.
    if (state != State::Connecting) return;
    state = State::Connected;
    deadline = Clock::now() + longestSilence;
    // Resetting the count gives the next loss the full number of attempts and the shortest delay
    // again.
    if (attempts > 0) notices.push_back({"reconnect", std::to_string(std::exchange(attempts, 0))});
    notices.push_back({"connect"});
    for (std::string& packet : std::exchange(unsent, {})) line->Send(std::move(packet));
}

// For 17["say","hi"] the 17 is cut off and "say" is raised with hi. If there are only digits, the
// search finds no end and the minimum cuts the whole text, which then fails to parse.
void SocketIoClient::OnEvent(std::string_view text) {
    // Digits in front are the number of an acknowledgement, which this client never gives.
    text.remove_prefix(std::min(text.find_first_not_of("0123456789"), text.size()));
    const auto event = json::TryRead<json::Array>(text);
    if (!event || event->empty() || !event->front().IsString()) return;
    notices.push_back({event->front().AsString(), event->size() > 1 ? (*event)[1].ToText() : ""});
}

void SocketIoClient::OnDeadline() {
    if (state != State::WaitingToRetry) {
        return LoseLine(state == State::Connected ? "ping timeout" : "timeout");
    }
    notices.push_back({"reconnect_attempt", std::to_string(attempts)});
    Connect();
}

void SocketIoClient::LoseLine(const std::string& reason) {
    // Must precede the change of state, which tells a broken connection from a failed attempt.
    notices.push_back({state == State::Connected ? "disconnect" : "error", reason});
    line.reset();
    // With a limit of 2, the first loss announces attempt 1, the second attempt 2, and the third
    // gives up.
    if (attempts >= options.reconnectionAttempts) {
        notices.push_back({"reconnect_failed"});
        return Stop();
    }
    state = State::WaitingToRetry;
    // The delay is computed before the count rises, so the first retry waits the base delay, not
    // twice that.
    deadline = Clock::now() + RetryDelay();
    notices.push_back({"reconnecting", std::to_string(++attempts)});
}

// Queued notices survive, so the reason for stopping still reaches the handlers.
void SocketIoClient::Stop() {
    if (line) line->Close();
    line.reset();
    unsent.clear();
    state = State::Closed;
}

void SocketIoClient::Send(std::string packet) {
    if (state == State::Connected) {
        line->Send(std::move(packet));
    } else {
        // Also taken while closed or waiting to retry; a lost line keeps these events, but Stop
        // discards them.
        unsent.push_back(std::move(packet));
    }
}

void SocketIoClient::RaiseNotices() {
    const std::weak_ptr<const bool> self = alive;
    // Taken out of the member first: what a handler causes, such as the notice of Close, waits for
    // the next Pump.
    for (const Notice& notice : std::exchange(notices, {})) {
        // Copied, because a handler may add handlers.
        const auto [first, last] = handlers.equal_range(notice.event);
        for (const auto& entry : std::vector(first, last)) {
            engine::errors::Guard("Socket.IO handler", [&] { entry.second(notice.argument); });
            // The lists being walked are local, but `handlers` is gone once a handler has
            // destroyed the client.
            if (self.expired()) return;
        }
    }
}

SocketIoClient::Clock::duration SocketIoClient::RetryDelay() const {
    // Not the seeded generator: the network's moods must not change a match.
    constexpr std::uint32_t kSteps = 1000;
    constexpr int kMostDoublings = 30;
    const double swing = 2.0 * crypto::SecureRandomBelow(kSteps + 1) / kSteps - 1.0;
    // With a base of 1000 ms, two attempts behind it and a factor of 0.5, the delay lies between
    // 2000 and 6000 ms. The cap comes after the random share, so 5000 is the real maximum.
    const auto delay = options.reconnectionDelay * std::exp2(std::min(attempts, kMostDoublings)) *
                       (1.0 + swing * options.randomisationFactor);
    return std::chrono::duration_cast<Clock::duration>(
        std::min<std::chrono::duration<double, std::milli>>(delay, options.reconnectionDelayMax));
}

}  // namespace platform

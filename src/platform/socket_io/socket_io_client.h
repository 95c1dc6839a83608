#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network_client.h"

namespace platform {

class WebSocket;

/// A Socket.IO client of the default namespace: Engine.IO 4 over WebSocket, with heartbeat and
/// reconnection. Besides the server's events it raises "connect", "disconnect", "error",
/// "reconnecting" (a new attempt is scheduled), "reconnect_attempt", "reconnect" and
/// "reconnect_failed". Handlers run only inside Pump, and may close or destroy the client.
class SocketIoClient final : public NetworkClient {
public:
    struct Options {
        /// Gives the JSON object of each handshake's `auth`.
        std::function<std::string()> auth;
        int reconnectionAttempts = 2147483647;
        std::chrono::milliseconds reconnectionDelay{1000};  ///< Doubles with each attempt.
        std::chrono::milliseconds reconnectionDelayMax{5000};
        float randomisationFactor = 0.5f;  ///< Each delay varies by up to this share, either way.
        std::chrono::milliseconds timeout{20000};
    };

    /// Takes the event's first argument: a text as it is, anything else as JSON.
    using Handler = std::function<void(const std::string&)>;

    /// `serverUrl` is the server's root, such as "https://host/". Nothing happens until Open.
    SocketIoClient(std::string_view serverUrl, Options options);
    ~SocketIoClient() override;

    void Open();

    /// Leaves and stops reconnecting. "disconnect" follows if the client was connected.
    void Close();

    void On(const std::string& event, Handler handler);

    /// Events emitted before the connection stands are sent when it does.
    void Emit(std::string_view event, std::string_view text);
    void Emit(std::string_view event, const std::vector<std::string>& texts);

    bool IsConnected() const { return state == State::Connected; }

    void Pump() override;
    bool Busy() const override { return state == State::Connecting; }

private:
    using Clock = std::chrono::steady_clock;

    enum class State { Closed, Connecting, Connected, WaitingToRetry };

    struct Notice {
        std::string event;
        std::string argument;
    };

    void Connect();
    void ReadLine();
    void OnTransportPacket(std::string_view packet);
    void OnHandshake(std::string_view text);
    void OnSocketPacket(std::string_view packet);
    void OnConnected();
    void OnEvent(std::string_view text);
    void OnDeadline();
    void LoseLine(const std::string& reason);
    void Stop();
    void Send(std::string packet);
    void RaiseNotices();
    Clock::duration RetryDelay() const;

    std::string url;
    Options options;
    State state = State::Closed;
    std::unique_ptr<WebSocket> line;
    std::multimap<std::string, Handler> handlers;
    std::vector<std::string> unsent;
    std::vector<Notice> notices;
    int attempts = 0;
    Clock::duration longestSilence{};

    /// When the handshake, the server's next ping or the next attempt is due, by state.
    Clock::time_point deadline;

    /// Expires with the client, which tells the loop that runs handlers to stop.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace platform

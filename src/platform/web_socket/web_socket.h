#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One WebSocket connection that carries texts. It never blocks and has no callbacks: its owner,
/// a NetworkClient, polls it. To connect again, make a new one. Destroying it drops the line
/// without a goodbye.
class WebSocket {
public:
    struct Event {
        enum class Kind { Opened, Message, Closed };

        Kind kind;
        std::string text;  ///< The message, or why the line closed (empty if it closed cleanly).
    };

    /// Starts connecting to a ws, wss, http or https address; certificates are verified. Any
    /// failure, a malformed address included, comes as a Closed event.
    explicit WebSocket(const std::string& url,
                       std::chrono::milliseconds connectTimeout = std::chrono::seconds(20));
    ~WebSocket();

    /// Sent in order; held back until the line is open, and dropped once it has closed.
    void Send(std::string text);

    /// Says goodbye after what has been sent. A Closed event follows.
    void Close();

    /// What happened since the last call. Closed comes exactly once, and last.
    std::vector<Event> Poll();

    bool IsOpen() const;

    /// The transport behind this class.
    class Line;

private:
    std::unique_ptr<Line> line;
};

}  // namespace platform

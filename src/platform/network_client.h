#pragma once

namespace platform {

/// Something that talks to the outside without blocking: the HTTP client, a Socket.IO channel, a
/// room client. Every living one is pumped once a frame, whatever the time scale, and runs its
/// callbacks only then. Main thread only.
class NetworkClient {
public:
    NetworkClient();
    virtual ~NetworkClient();
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;

    /// Moves the transfers on and runs the callbacks that are due.
    virtual void Pump() = 0;

    /// Whether an answer is expected soon. A stepped clock stands still while any client is busy,
    /// so an idle open connection is not busy, and neither is a wait for another player.
    virtual bool Busy() const = 0;

    /// Pumps every client, oldest first. A callback may create and destroy other clients.
    static void PumpAll();

    static bool AnyBusy();
};

}  // namespace platform

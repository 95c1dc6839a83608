#pragma once

#include <memory>
#include <set>
#include <string>

#include "server/net/socket_peer.h"

namespace server {

class Api;

/// The Socket.IO channel on which the lobby follows a paid tournament's passes. It speaks
/// Engine.IO 4 over WebSocket, in the default namespace only.
class PassChannel {
public:
    /// A client's `auth.token` is its bearer token sealed under `beforeLoginKey`.
    PassChannel(Api& api, std::string beforeLoginKey);

    std::unique_ptr<SocketSession> Connect(SocketPeer& peer);

    /// Tells everyone who follows the pot.
    void AnnounceSale(const std::string& potId);

    /// Sends the pings that are due.
    void Tick();

private:
    class Session;

    Api& api;
    std::string beforeLoginKey;
    std::set<Session*> sessions;
};

}  // namespace server

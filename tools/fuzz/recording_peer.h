/*
 * Keeps the texts sent to a peer in order, and notes a close until the caller clears it.
 */
#pragma once

#include <vector>

#include "server/net/socket_peer.h"

namespace fuzz {

struct RecordingPeer final : server::SocketPeer {
    void Send(std::string text) override { received.push_back(std::move(text)); }
    void Close() override { closed = true; }

    std::vector<std::string> received;
    bool closed = false;
};

}  // namespace fuzz

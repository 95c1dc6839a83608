#include "platform/network_client.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace platform {
namespace {

/// A client that has gone leaves a null, so that a walk over the list keeps its place.
std::vector<NetworkClient*>& Clients() {
    // Never freed: a client in static storage may go after the list would have.
    static auto* clients = new std::vector<NetworkClient*>;
    return *clients;
}

}  // namespace

NetworkClient::NetworkClient() {
    Clients().push_back(this);
}

NetworkClient::~NetworkClient() {
    std::ranges::replace(Clients(), this, nullptr);
}

void NetworkClient::PumpAll() {
    std::erase(Clients(), nullptr);
    for (std::size_t i = 0; i < Clients().size(); ++i) {
        if (NetworkClient* client = Clients()[i]) {
            engine::errors::Guard("network client", [client] { client->Pump(); });
        }
    }
}

bool NetworkClient::AnyBusy() {
    return std::ranges::any_of(Clients(), [](auto* client) { return client && client->Busy(); });
}

}  // namespace platform

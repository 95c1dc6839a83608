#pragma once

#include "protocol/envelope.h"
#include "server/api/api.h"

namespace fuzz {

/// The API over a database in memory, with one well-off member who is signed in.
class Backend {
public:
    /// The token is its own key, and the key before login too.
    static inline const std::string kToken = std::string(protocol::kTokenKeyLength, 'k');

    Backend();

    /// "METHOD path form", the path below "/api/" and the form in the clear. "$user", "$game" and
    /// "$pot" stand for the member's id, the last ticket's and a running tournament's.
    /// Gives the reply's body.
    std::string Send(std::string_view request);

    server::Account Member();
    /// As a Socket.IO client presents it.
    static std::string SealedToken();
    std::string WithIds(std::string_view text) const;

    engine::DateTime now;
    server::Database database{":memory:"};
    server::Api api;

private:
    engine::json::Value ticket;
};

}  // namespace fuzz

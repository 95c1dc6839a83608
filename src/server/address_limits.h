#pragma once

#include <cstddef>
#include <string_view>

namespace server {

/// What one sender's IP address may make and hold, so that one machine cannot fill the server
/// however many accounts it makes. A guest account costs a record that is kept for good, and a
/// line or a room costs a connection or memory until it ends.
struct AddressCaps {
    int guestsPerMinute = 10;
    int guestsPerHour = 30;
    /// Signed-in lines of each service, and rooms made that have not expired. A household or a
    /// club behind one address plays one line and one room a player.
    std::size_t roomLines = 64;
    std::size_t passLines = 64;
    std::size_t rooms = 64;
    /// Open connections of every kind, of the server's 4,096: a handful a player.
    std::size_t connections = 256;
    /// Bytes waiting to be sent to the address's WebSockets: its rooms' tables, twice over.
    std::size_t queuedBytes = 16 << 20;
};

/// The caps of each address. A test suite plays thousands of users from loopback, so it may ask
/// for loopback to be widened; the game and the program never do.
class AddressLimits {
public:
    explicit AddressLimits(bool widenLoopback = false) : widenLoopback(widenLoopback) {}

    const AddressCaps& For(std::string_view address) const {
        return widenLoopback && IsLoopback(address) ? kWidened : kEveryone;
    }

    static bool IsLoopback(std::string_view address) {
        return address.starts_with("127.") || address == "::1" ||
               address.starts_with("::ffff:127.");
    }

private:
    static constexpr AddressCaps kEveryone{};
    static constexpr AddressCaps kWidened{.guestsPerMinute = 1'000'000,
                                          .guestsPerHour = 1'000'000,
                                          .roomLines = 1'000'000,
                                          .passLines = 1'000'000,
                                          .rooms = 1'000'000,
                                          .connections = 1'000'000,
                                          .queuedBytes = std::size_t{1} << 40};

    bool widenLoopback;
};

}  // namespace server

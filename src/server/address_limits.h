#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// What one sender's IP address may make and hold, so that one machine cannot fill the server
/// however many accounts it makes. An account, a guest's or a member's, costs a record that is
/// kept for good, and a line or a room costs a connection or memory until it ends.
struct AddressCaps {
    int accountsPerMinute = 10;
    int accountsPerHour = 30;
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

    /// What the caps count an address as. A home or a phone on IPv6 is given a whole /64, and
    /// can send from any of its 2^64 addresses, so an IPv6 address counts as its /64
    /// ("2001:db8:1:2::/64"). An IPv4 address stands for itself, also when a listener on both
    /// families writes it IPv4-mapped ("::ffff:192.0.2.7" counts as "192.0.2.7"), and so does
    /// the loopback "::1". Anything else, such as the empty sender of the server's own work, is
    /// given back as it stands.
    static std::string KeyOf(std::string_view address);

    /// Of an address or of its key.
    const AddressCaps& For(std::string_view address) const {
        return widenLoopback && IsLoopback(address) ? kWidened : kEveryone;
    }

    static bool IsLoopback(std::string_view address) {
        return address.starts_with("127.") || address == "::1" ||
               address.starts_with("::ffff:127.");
    }

private:
    /// Of an IPv6 address, those of its /64.
    static constexpr std::size_t kHouseholdBytes = 8;
    static constexpr AddressCaps kEveryone{};
    static constexpr AddressCaps kWidened{.accountsPerMinute = 1'000'000,
                                          .accountsPerHour = 1'000'000,
                                          .roomLines = 1'000'000,
                                          .passLines = 1'000'000,
                                          .rooms = 1'000'000,
                                          .connections = 1'000'000,
                                          .queuedBytes = std::size_t{1} << 40};

    bool widenLoopback;
};

}  // namespace server

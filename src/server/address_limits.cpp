#include "server/address_limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace server {

std::string AddressLimits::KeyOf(std::string_view address) {
    // A link-local address names its interface after a '%', which changes nothing of its /64.
    const std::string text(address.substr(0, address.find('%')));
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::string(address);
    std::array<char, INET6_ADDRSTRLEN> written{};
    constexpr std::array<unsigned char, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin())) {
        inet_ntop(AF_INET, bytes.data() + kMappedPrefix.size(), written.data(), written.size());
        return written.data();
    }
    // The loopback address is one machine, and its /64 holds no other address.
    constexpr std::array<unsigned char, 16> kLoopback{0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 1};
    if (bytes == kLoopback) return "::1";
    std::fill(bytes.begin() + kHouseholdBytes, bytes.end(), 0);
    inet_ntop(AF_INET6, bytes.data(), written.data(), written.size());
    return std::string(written.data()) + "/64";
}

}  // namespace server

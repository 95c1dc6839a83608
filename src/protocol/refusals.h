#pragma once

#include <string_view>

/// Words of a server's refusal that a client must know as such.
namespace protocol {

/// A request that the server could not keep for want of room on its disk, and undid.
inline constexpr std::string_view kFullDiskRefusal =
    "The server cannot save just now: its disk is full.";

}  // namespace protocol

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace crypto {

/// Bytes from the system's secure source, for vectors, keys and tokens. Never follows the seed.
std::string SecureRandomBytes(std::size_t count);

/// An even draw from 0 to `bound` - 1; `bound` is at least 1.
std::uint32_t SecureRandomBelow(std::uint32_t bound);

}  // namespace crypto

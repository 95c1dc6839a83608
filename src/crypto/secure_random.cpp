#include "crypto/secure_random.h"

#include <cstring>
#include <stdexcept>

#include <openssl/rand.h>

namespace crypto {

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random source is not available");
    }
    return bytes;
}

std::uint32_t SecureRandomBelow(std::uint32_t bound) {
    // 64 bits folded into at most 32 leave no bias that could be measured.
    std::uint64_t draw = 0;
    std::memcpy(&draw, SecureRandomBytes(sizeof draw).data(), sizeof draw);
    return static_cast<std::uint32_t>(draw % bound);
}

}  // namespace crypto

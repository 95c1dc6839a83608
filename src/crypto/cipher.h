#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crypto {

/// A key or vector of the wrong size, or a cipher text that fails the padding check (which is how
/// a wrong key shows). The message never holds a key or a text.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All of them pad with PKCS #7 unless told otherwise.
enum class Cipher {
    AesCbc,        ///< The key's 16, 24 or 32 bytes choose the strength; 16-byte vector.
    TripleDesCbc,  ///< Key of 16 or 24 bytes; 8-byte vector.
    TripleDesEcb,  ///< Key of 16 or 24 bytes; no vector.
};

inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kDesBlockSize = 8;

/// `None` leaves the text as it is: it must then be a whole number of blocks, and a wrong key no
/// longer shows.
enum class Padding { Pkcs7, None };

/// Throws CipherError.
std::string Encrypt(Cipher cipher, std::string_view plainBytes, std::string_view key,
                    std::string_view iv = {}, Padding padding = Padding::Pkcs7);

/// Throws CipherError.
std::string Decrypt(Cipher cipher, std::string_view cipherBytes, std::string_view key,
                    std::string_view iv = {}, Padding padding = Padding::Pkcs7);

}  // namespace crypto

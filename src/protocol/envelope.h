#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The text form in which request fields and reply payloads travel: the AES-CBC vector in
/// upper-case hexadecimal, the separator, and the cipher text in upper-case hexadecimal.
/// A key is a text of 16, 24 or 32 bytes, used as it stands.
namespace protocol {

inline constexpr std::string_view kEnvelopeSeparator = "qpxogxvlx";

/// The length of the after-login key.
inline constexpr std::size_t kTokenKeyLength = 32;

/// Both still hexadecimal.
struct EnvelopeParts {
    std::string iv;
    std::string cipherText;
};

/// Encrypts under a fresh vector. Throws crypto::CipherError for a key of the wrong size.
std::string SealEnvelope(std::string_view plainText, std::string_view key);

/// Two empty parts if there is no separator. Anything from a second separator on is dropped.
EnvelopeParts SplitEnvelope(std::string_view envelope);

/// Throws crypto::CipherError for a damaged text or a wrong key.
std::string DecryptEnvelope(const EnvelopeParts& parts, std::string_view key);

/// Splits and decrypts. None for a damaged text or a wrong key.
std::optional<std::string> OpenEnvelope(std::string_view envelope, std::string_view key);

/// The after-login key: the 32 characters of the login token that begin at `offset`
/// (Settings::tokenKeyOffset). None if the token is too short.
std::optional<std::string> KeyFromToken(std::string_view token, std::size_t offset);

}  // namespace protocol

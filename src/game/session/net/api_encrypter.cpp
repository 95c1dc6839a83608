/*
 * Wraps the protocol's envelope functions so that callers test an optional instead of catching
 * exceptions. Only CipherError is turned into a log line and an empty result; other exceptions
 * pass through.
 */
#include "game/session/net/api_encrypter.h"

#include "crypto/cipher.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/session/net/convert.h"

namespace game {

std::optional<std::string> APIEncrypter::Encrypt(std::string_view str, std::string_view key) {
    try {
        return protocol::SealEnvelope(str, key);
    } catch (const crypto::CipherError& error) {
        log::Error("Error on encrypting: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> APIEncrypter::Decrypt(std::string_view encryptedText,
                                                 std::string_view iv, std::string_view password) {
    try {
        // The envelope takes the IV first, the reverse of this method's parameters. The text check
        // below throws CipherError itself, so a wrong key ends in the same catch as a failed
        // decryption.
        std::string plain =
            protocol::DecryptEnvelope({std::string(iv), std::string(encryptedText)}, password);
        // One wrong key in 256 passes the padding check, but what it gives is not UTF-8.
        if (text::Encode(text::Decode(plain)) != plain) throw crypto::CipherError("not a text");
        return plain;
    } catch (const crypto::CipherError& error) {
        log::Warning("Error on decryption: {}", error.what());
        return std::nullopt;
    }
}

std::optional<protocol::EnvelopeParts> APIEncrypter::GetQuotedIVAndData(std::string_view text) {
    // Quotes are trimmed before splitting; otherwise they would stick to the parts, which must be
    // hexadecimal.
    protocol::EnvelopeParts parts = GetIVAndData(Convert::TrimQuotes(text));
    if (!parts.iv.empty() && !parts.cipherText.empty()) return parts;
    log::Info("Not valid encrypt data");
    return std::nullopt;
}

}  // namespace game

/*
 * Seals a text into hexadecimal and opens it again: SplitEnvelope only cuts, DecryptEnvelope
 * throws on bad input, and OpenEnvelope joins the two and turns that throw into none.
 */
#include "protocol/envelope.h"

#include "crypto/cipher.h"
#include "crypto/encoding.h"
#include "crypto/secure_random.h"

namespace protocol {

std::string SealEnvelope(std::string_view plainText, std::string_view key) {
    // A new vector each time makes the same text seal differently under the same key; it travels
    // in front because opening needs it.
    const std::string iv = crypto::SecureRandomBytes(crypto::kAesBlockSize);
    const std::string cipherBytes = crypto::Encrypt(crypto::Cipher::AesCbc, plainText, key, iv);
    return crypto::ToHex(iv).append(kEnvelopeSeparator).append(crypto::ToHex(cipherBytes));
}

EnvelopeParts SplitEnvelope(std::string_view envelope) {
    // The separator has no hexadecimal digit in it, so the first match can't begin inside a
    // well-formed vector.
    const std::size_t separator = envelope.find(kEnvelopeSeparator);
    if (separator == std::string_view::npos) return {};
    const std::string_view rest = envelope.substr(separator + kEnvelopeSeparator.size());
    return {std::string(envelope.substr(0, separator)),
            std::string(rest.substr(0, rest.find(kEnvelopeSeparator)))};
}

std::string DecryptEnvelope(const EnvelopeParts& parts, std::string_view key) {
    const auto iv = crypto::FromHex(parts.iv);
    const auto cipherBytes = crypto::FromHex(parts.cipherText);
    if (!iv || !cipherBytes) throw crypto::CipherError("the text is not hexadecimal");
    return crypto::Decrypt(crypto::Cipher::AesCbc, *cipherBytes, key, *iv);
}

std::optional<std::string> OpenEnvelope(std::string_view envelope, std::string_view key) {
    try {
        return DecryptEnvelope(SplitEnvelope(envelope), key);
    } catch (const crypto::CipherError&) {
        return std::nullopt;
    }
}

std::optional<std::string> KeyFromToken(std::string_view token, std::size_t offset) {
    // The size is compared first because the unsigned subtraction would wrap for an offset past
    // the end. With 40 characters, offset 8 passes and offset 9 leaves only 31.
    if (token.size() < offset || token.size() - offset < kTokenKeyLength) return std::nullopt;
    return std::string(token.substr(offset, kTokenKeyLength));
}

}  // namespace protocol

/*
 * Each encryption draws a new random vector and returns it beside the cipher text, since
 * decryption can't work without that same vector. Both directions turn the pass phrase into a key
 * through `ConvertToKeyBytes`, so a change there makes every text stored earlier unreadable.
 */
#include "game/foundation/crypto/tqvr_encrypt.h"

#include "crypto/cipher.h"
#include "crypto/encoding.h"
#include "crypto/secure_random.h"

namespace game {

TqvrEncrypt::AESEncryptedText TqvrEncrypt::Encrypt(std::string_view plainText,
                                                   std::string_view password) {
    const std::string iv = crypto::SecureRandomBytes(crypto::kAesBlockSize);
    const std::string bytes =
        crypto::Encrypt(crypto::Cipher::AesCbc, plainText, ConvertToKeyBytes(password), iv);
    return {crypto::ToBase64(iv), crypto::ToBase64(bytes)};
}

std::string TqvrEncrypt::Decrypt(const AESEncryptedText& encrypted, std::string_view password) {
    return Decrypt(encrypted.EncryptedText, encrypted.IV, password);
}

std::string TqvrEncrypt::Decrypt(std::string_view encryptedText, std::string_view iv,
                                 std::string_view password) {
    const auto bytes = crypto::FromBase64(encryptedText), vector = crypto::FromBase64(iv);
    // Both decoded values are optional, so this check has to come before either is dereferenced
    // below.
    if (!bytes || !vector) throw crypto::CipherError("the encrypted text is not Base64");
    return crypto::Decrypt(crypto::Cipher::AesCbc, *bytes, ConvertToKeyBytes(password), *vector);
}

std::string TqvrEncrypt::ConvertToKeyBytes(std::string_view password) {
    constexpr size_t kKeyBytes = 32;
    std::string key(password);
    // "abc" becomes its three bytes and 29 zeros; of a 40-byte phrase only the first 32 bytes
    // count.
    key.resize(kKeyBytes, '\0');
    return key;
}

}  // namespace game

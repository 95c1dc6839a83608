/*
 * Encrypts a text with AES in CBC mode and joins the Base64 of its vector to that of the cipher
 * text.
 */
#include "content_builder/formats/enciphered_text.h"

#include "content_builder/frame/files.h"
#include "crypto/cipher.h"
#include "crypto/digest.h"
#include "crypto/encoding.h"
#include "engine/core/json.h"

namespace builder {

std::string Enciphered(const std::string& text, const std::filesystem::path& settingsFile) {
    constexpr size_t kKeySize = 32;
    std::string key = engine::json::Parse(ReadFile(settingsFile))["textPassPhrase"].AsString();
    // Fixes the key at 32 bytes: a longer phrase is cut.
    key.resize(kKeySize);
    const std::string vector = crypto::Sha256(text).substr(0, crypto::kAesBlockSize);
    return crypto::ToBase64(vector) + "@@@@@" +
           crypto::ToBase64(crypto::Encrypt(crypto::Cipher::AesCbc, text, key, vector));
}

}  // namespace builder

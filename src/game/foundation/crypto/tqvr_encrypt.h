#pragma once

#include <string>
#include <string_view>

namespace game {

/// AES-256 in CBC mode under a pass phrase, with a fresh vector each time. Decrypting throws
/// `crypto::CipherError` on a damaged text or a wrong pass phrase.
class TqvrEncrypt {
public:
    /// Both in Base64.
    struct AESEncryptedText {
        std::string IV, EncryptedText;
    };

    static AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
    static std::string Decrypt(const AESEncryptedText& encrypted, std::string_view password);
    static std::string Decrypt(std::string_view encryptedText, std::string_view iv,
                               std::string_view password);
    /// The pass phrase's bytes, cut or padded with zeros to 32.
    static std::string ConvertToKeyBytes(std::string_view password);
};

}  // namespace game

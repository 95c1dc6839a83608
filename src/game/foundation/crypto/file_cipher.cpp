#include "game/foundation/crypto/file_cipher.h"

#include "crypto/cipher.h"
#include "engine/core/text.h"
#include "protocol/settings.h"

namespace game::file_cipher {
namespace {

std::string Key() {
    std::string littleEndian;
    for (const char32_t character :
         engine::text::Decode(protocol::Settings::Current().filePassPhrase)) {
        littleEndian += static_cast<char>(character & 0xFF);
        littleEndian += static_cast<char>(character >> 8);
    }
    return littleEndian;
}

}  // namespace

std::string Encrypt(std::string_view plainBytes) {
    return crypto::Encrypt(crypto::Cipher::AesCbc, plainBytes, Key(), Key());
}

std::string Decrypt(std::string_view cipherBytes) {
    return crypto::Decrypt(crypto::Cipher::AesCbc, cipherBytes, Key(), Key());
}

}  // namespace game::file_cipher

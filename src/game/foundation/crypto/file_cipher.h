#pragma once

#include <string>
#include <string_view>

/// The cipher of the prefs file and the saved match: AES-128 in CBC mode, with the file pass
/// phrase in UTF-16 as both key and vector. Both throw `crypto::CipherError`.
namespace game::file_cipher {

std::string Encrypt(std::string_view plainBytes);
std::string Decrypt(std::string_view cipherBytes);

}  // namespace game::file_cipher

#pragma once

#include <string>
#include <string_view>

namespace crypto {

/// 16 raw bytes. Only for deriving the keys of the local files; it proves nothing about a text.
std::string Md5(std::string_view bytes);

/// 20 raw bytes. Only where a standard asks for it, such as the check sum of a wrapped key.
std::string Sha1(std::string_view bytes);

/// 32 raw bytes.
std::string Sha256(std::string_view bytes);

/// Compares secrets in a time that does not tell where they differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace crypto

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel through this library as `std::string`, which may hold any of the 256 values.
namespace crypto {

/// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Two lower-case digits a byte, the usual form of a digest.
std::string ToLowerHex(std::string_view bytes);

/// Takes either case and ignores an odd last character. None if a digit is not hexadecimal.
std::optional<std::string> FromHex(std::string_view text);

/// The standard alphabet, padded with "=", without line breaks.
std::string ToBase64(std::string_view bytes);

/// Skips white space. None for a foreign character or wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace crypto

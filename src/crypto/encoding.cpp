/*
 * Turns bytes into hexadecimal or Base64 text and back. Both hexadecimal writers share one loop
 * and differ only in their digit table, while the Base64 reader uses a reverse table built at
 * compile time from the writer's own alphabet, so the two can't drift apart. The readers answer
 * malformed text with an empty optional, and nothing is kept between calls.
 */
#include "crypto/encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace crypto {
namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Hex(std::string_view bytes, std::string_view digits) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Read as unsigned, since a negative char would shift to a negative index. 0xAF gives the
    // digits at 10 and 15.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

/// The value of each character as a Base64 digit, or -1.
constexpr auto kBase64Values = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kBase64Digits.size(); ++i) {
        values[kBase64Digits[i]] = static_cast<int>(i);
    }
    return values;
}();

}  // namespace

std::string ToHex(std::string_view bytes) {
    return Hex(bytes, "0123456789ABCDEF");
}

std::string ToLowerHex(std::string_view bytes) {
    return Hex(bytes, "0123456789abcdef");
}

std::optional<std::string> FromHex(std::string_view text) {
    // A lone last digit is half a byte: a text cut short or tampered with, never a whole one.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        unsigned char byte = 0;
        // Stopping before the end of the pair means a character was no hexadecimal digit: "4G"
        // stops after the 4.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        // Bits already written stay in `pending` above the waiting ones; the mask by 63 cuts them
        // off.
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
    }
    // Zeros fill the last digit from the right. The single byte 0x4D gives "T" and leaves the bits
    // 01, which become 010000, "Q", so the text is "TQ==".
    if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t pending = 0;
    int bits = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const unsigned char character : text) {
        if (character == ' ' || (character >= '\t' && character <= '\r')) continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const int value = kBase64Values[character];
        if (value < 0 || padding > 0) return std::nullopt;
        ++digits;
        pending = pending << 6 | static_cast<std::uint32_t>(value);
        if (bits += 6; bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(pending >> bits);
        }
    }
    // A group needs at least two digits to hold a byte, so three "=" are refused. Without any "=",
    // the digits themselves must come to a multiple of four.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

}  // namespace crypto

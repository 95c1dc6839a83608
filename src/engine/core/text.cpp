/*
 * Cuts, joins, recases, hashes and escapes UTF-8 texts without a locale or any state. Searching
 * and recasing work straight on the bytes, since an ASCII byte never occurs inside a longer
 * character. Counting goes through Decode, which calls TakeCharacter until the text is used up,
 * and Encode turns code points back into bytes. Replace is a Split followed by a Join and takes
 * its edge cases from them.
 */
#include "engine/core/text.h"

#include <charconv>

#include <algorithm>

#include <fmt/format.h>

namespace engine::text {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string out(text);
    for (char& c : out) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return out;
}

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and leads
    // above F4 pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's 5, 4 or 3 payload bits. For C3 A9 that is 3, and the follower makes it 3 <<
    // 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that does not fit stays in the text and starts the next character: C3 41 gives
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[followers] || character > 0x10FFFF || surrogate ? kReplacement
                                                                                 : character;
}

}  // namespace

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Trim(std::string_view text) {
    // Without this, blank text would give npos as the start, and substr would throw.
    if (IsBlank(text)) return {};
    const size_t first = text.find_first_not_of(kBlanks);
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == text.npos;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash between platforms.
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return hash;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it yields the whole text as one piece,
    // and Replace then changes nothing.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start, end = 0; (start = text.find_first_not_of(kBlanks, end)) != text.npos;) {
        // After the last word this is npos: substr stops at the end of the text, and the next
        // search ends the loop.
        end = text.find_first_of(kBlanks, start);
        words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string out;
    for (const char32_t c : characters) {
        const int followers = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        out += static_cast<char>(kLeads[followers] | c >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i)
            out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return out;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Left(std::string_view text, int characters) {
    // A negative count gives an empty text. Broken bytes in the part kept come back as U+FFFD.
    return Encode(Decode(text).substr(0, std::max(characters, 0)));
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Escapes byte by byte, so "é" becomes "%C3%A9". A slash is escaped too.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (text[i] == '%' && i + 2 < text.size()) {
            const char* end = text.data() + i + 3;
            unsigned char escaped = 0;
            // Both digits must be read, so "%4g" and a trailing "%4" stay as they are.
            if (std::from_chars(end - 2, end, escaped, 16).ptr == end) {
                byte = escaped;
                i += 2;
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

}  // namespace engine::text

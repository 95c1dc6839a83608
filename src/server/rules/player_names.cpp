#include "server/rules/player_names.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/text.h"

namespace server {
namespace {

struct Span {
    char32_t first, last;
};

constexpr bool In(std::span<const Span> spans, char32_t character) {
    return std::ranges::any_of(
        spans, [&](const Span& span) { return span.first <= character && character <= span.last; });
}

/// Unicode 15.1's format characters (Cf).
constexpr Span kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

/// The format characters that a name may hold. The joiners shape the words of Persian and of the
/// scripts of India, and join emoji. The marks, embeddings, overrides and isolates of direction
/// set right-to-left names among digits and Latin letters on screens that order text by its
/// direction; this game lays every text out left to right, so none of them can turn a name round
/// on its screens.
constexpr Span kAllowedFormat[] = {
    {0x061C, 0x061C}, {0x200C, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

/// Characters that show as nothing wherever they stand (Unicode 15.1's default ignorable ones).
constexpr Span kInvisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

/// Fillers, which hold a place and show nothing of their own: some screens draw them as nothing,
/// others as a blank as wide as a letter, so that "Mirza" and a filler between two words could
/// copy either "Mirza Q" or "MirzaQ". No name needs one: Korean names are written in whole
/// syllables, the Hangul fillers serving only for old jamo and the character sets of old, and the
/// Khitan filler for the layout of that script. A name stored before may hold one, and there they
/// show as nothing (the Khitan one is a mark as wide as nothing).
constexpr Span kFillers[] = {
    {0x115F, 0x1160}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}, {0x16FE4, 0x16FE4}};

/// Blanks as wide as a character that Unicode does not count as spaces: the braille pattern
/// without dots and the musical null notehead. Names are told apart as if they were spaces.
constexpr Span kBlanks[] = {{0x2800, 0x2800}, {0x1D159, 0x1D159}};

constexpr Span kSpaces[] = {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                            {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

constexpr bool IsControl(char32_t character) {
    return character < 0x20 || (0x7F <= character && character <= 0x9F);
}

/// In NFC, and with the case of its letters folded if asked: the library holds Unicode's tables.
std::string Normalised(std::string_view text, bool foldCase) {
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE |
                                                        (foldCase ? UTF8PROC_CASEFOLD : 0));
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &mapped, options);
    if (length < 0) return std::string(text);
    std::string result(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return result;
}

}  // namespace

bool IsNameCharacter(char32_t character) {
    if (IsControl(character)) return false;
    if (In(kFormat, character)) return In(kAllowedFormat, character);
    return character != U'\u2028' && character != U'\u2029' && character != U'<' &&
           character != U'>' && character != U'\uFFFD';
}

bool IsSoundName(std::string_view name) {
    const std::u32string characters = engine::text::Decode(name);
    return std::ssize(characters) <= kLongestName &&
           std::ranges::all_of(characters, IsNameCharacter);
}

bool MayTakeName(std::string_view name) {
    return IsSoundName(name) && engine::text::Length(ShownName(name)) >= kShortestName &&
           std::ranges::none_of(engine::text::Decode(name),
                                [](char32_t character) { return In(kFillers, character); });
}

std::string NormalName(std::string_view name) {
    return Normalised(name, false);
}

std::string ShownName(std::string_view name) {
    // What does not show goes first, so that a mark it stood before composes with the letter.
    std::u32string shown;
    for (const char32_t character : engine::text::Decode(name)) {
        if (In(kInvisible, character) || In(kFillers, character)) continue;
        if (!In(kSpaces, character) && !In(kBlanks, character)) {
            shown.push_back(character);
        } else if (!shown.empty() && shown.back() != U' ') {
            shown.push_back(U' ');
        }
    }
    if (!shown.empty() && shown.back() == U' ') shown.pop_back();
    return Normalised(engine::text::Encode(shown), false);
}

std::string NameKey(std::string_view name) {
    return Normalised(ShownName(name), true);
}

}  // namespace server

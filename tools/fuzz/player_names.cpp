// Players' names, as an account and a room's join take them: any bytes.

#include "server/rules/player_names.h"
#include "engine/core/text.h"
#include "fuzzer.h"

namespace {

namespace text = engine::text;
using namespace std::string_literals;

/// Whether the bytes are UTF-8 as it is written: what reads back as itself.
bool IsUtf8(std::string_view bytes) {
    return text::Encode(text::Decode(bytes)) == bytes;
}

/// Read off the bytes, apart from the decoder: C0, DEL, and C1 as UTF-8 writes it.
bool HasControlBytes(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < bytes.size() &&
            static_cast<unsigned char>(bytes[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> fuzz::Examples() {
    return {"Player",
            "Play\u009B31m",
            "Player\x7f",
            "a\0bcdef"s,
            "Ann \xe2\x80\x8b Bo",
            "\xd9\x85\xe2\x80\x8c\xd8\xb1\xdb\x8c\xd9\x85",
            "  Ann\u3000\u00A0Bo  ",
            "\xf3\xa0\x80\x81tag",
            "\xed\xa0\x80surrogate",
            std::string(21, 'x'),
            "\u202Edlrow",
            "Rene\u0301e \u212Aelvin",
            "Stra\u00dfe\u2800\u3164"};
}

void fuzz::Try(std::string_view input) {
    const bool sound = server::IsSoundName(input);
    if (sound) {
        Expect(IsUtf8(input), "a sound name is UTF-8");
        Expect(!HasControlBytes(input), "a sound name holds no control character");
        Expect(text::Length(input) <= server::kLongestName, "a sound name is short");
    }

    const std::string key = server::NameKey(input);
    Expect(IsUtf8(key), "a key is UTF-8");
    Expect(server::NameKey(key) == key, "a key is its own key");
    Expect(!key.starts_with(' ') && !key.ends_with(' ') && !text::Contains(key, "  "),
           "a key has its spaces between words, one at a time");
    // Folding the case may lengthen it ("\u00df" is "ss"), but it holds only what a name may.
    Expect(!sound || std::ranges::all_of(text::Decode(key), server::IsNameCharacter),
           "the key of a sound name holds only name characters");
    Expect(server::NameKey(server::NormalName(input)) == key, "the stored form keeps the key");

    // What does not show can't make a name another: a zero-width space anywhere, or a plain
    // space made another kind, leaves the key as it was.
    std::u32string characters = text::Decode(input);
    const std::string written = text::Encode(characters);
    const std::size_t at = input.size() % (characters.size() + 1);
    characters.insert(at, 1, U'\u200B');
    Expect(server::NameKey(text::Encode(characters)) == server::NameKey(written),
           "a zero-width space changes no key");
    std::ranges::replace(characters, U' ', U'\u00A0');
    Expect(server::NameKey(text::Encode(characters)) == server::NameKey(written),
           "a space of another kind changes no key");
}

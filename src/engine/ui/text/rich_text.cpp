/*
 * Turns a tagged text into a flat list of characters, each with the style in force where it
 * stands. `Parse` hands what lies between `<` and the next `>` to a `TagReader`, which changes its
 * state, adds a character or refuses. A refused tag enters the result letter by letter, brackets
 * included.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/core/text.h"

namespace engine::ui {
namespace {

/// That a tag can ask for. Any name may hold one, and glyphs are rasterised at their size.
constexpr float kLargestSize = 512;

/// Each kind of tag has a stack of its own, so that they may close in any order.
class TagReader {
public:
    // The base size stays at the bottom of `sizes`, so `back` has something to return and shares
    // have something to refer to.
    TagReader(RichText& result, float size) : result(result), sizes{size} {}

    void Add(char32_t code, int sprite = -1) {
        result.characters.push_back({code, sizes.back(), colors.back(), bold > 0, italic > 0,
                                     underlined > 0, sprite, link});
    }

    /// `tag` is what stands between the angle brackets. False when it is no tag.
    bool Read(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = text::Lower(tag.substr(0, equals));
        if (equals != tag.npos)
            return ReadValue(name, text::Replace(tag.substr(equals + 1), "\"", ""));
        if (name.starts_with('/')) return Close(name.substr(1));
        if (name == "br") {
            Add('\n');
            return true;
        }
        int* depth = Depth(name);
        if (depth) ++*depth;
        return depth != nullptr;
    }

private:
    int* Depth(std::string_view name) {
        return name == "b" ? &bold : name == "i" ? &italic : name == "u" ? &underlined : nullptr;
    }

    bool ReadValue(std::string_view name, const std::string& value) {
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (color) colors.push_back(color);
            return color.has_value();
        }
        if (name == "size") return ReadSize(value);
        if (name == "sprite") {
            // "3", or "sheet index=3"; the pictures are those of the label either way.
            const int sprite = text::ToInt(text::Split(value, "index=").back()).value_or(-1);
            if (sprite >= 0) Add(RichText::kPicture, sprite);
            return sprite >= 0;
        }
        if (name != "link") return false;
        // Taken before the push, so it is the index of the new entry. Links do not nest: a second
        // one replaces the first, and closing it leaves none.
        link = static_cast<int>(result.links.size());
        result.links.push_back(value);
        return true;
    }

    /// "40", "150%", "+8" or "-8".
    bool ReadSize(std::string_view value) {
        // With a base of 40, "150%" gives 60 and "-8" gives 32, whatever size encloses the tag.
        // `isShare` counts as 1 below and so drops the percent sign.
        const bool isShare = value.ends_with('%');
        std::optional<float> size = text::ToFloat(value.substr(0, value.size() - isShare));
        if (!size || !std::isfinite(*size)) return false;
        if (isShare) {
            *size *= sizes.front() / 100;
        } else if (value.starts_with('+') || value.starts_with('-')) {
            *size += sizes.front();
        }
        // A reduction beyond the base size ends at 0.
        sizes.push_back(std::clamp(*size, 0.0f, kLargestSize));
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "color") {
            // The bottom entry is kept. A surplus closing tag thus changes nothing, yet is still
            // taken out of the text.
            if (colors.size() > 1) colors.pop_back();
        } else if (name == "size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (name == "link") {
            link = -1;
        } else if (int* depth = Depth(name)) {
            *depth = std::max(*depth - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    RichText& result;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    int bold = 0, italic = 0, underlined = 0, link = -1;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float size, bool readTags) {
    RichText result;
    TagReader reader(result, size);
    const std::u32string codes = text::Decode(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        // Stops at the nearest bracket of either kind. In "a < b <i>c" the first `<` meets another
        // `<` and stays a letter, while `<i>` is read.
        const size_t end =
            readTags && codes[i] == '<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
        if (end != codes.npos && codes[end] == '>' &&
            reader.Read(text::Encode(codes.substr(i + 1, end - i - 1)))) {
            // Lands on the `>`, which the loop then steps over.
            i = end;
        } else {
            reader.Add(codes[i]);
        }
    }
    return result;
}

}  // namespace engine::ui

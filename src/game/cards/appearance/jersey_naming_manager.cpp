#include "game/cards/appearance/jersey_naming_manager.h"

#include "engine/core/text.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr int kPrintSize = 1024;

/// A line of print, and the atlas that it is set from.
struct Line {
    /// As they follow each other in the atlas.
    std::u32string_view glyphs;
    int cellWidth, cellHeight;
    /// Its first row, from the top of the print.
    int top;
};
constexpr Line kNumber{U"0123456789", 172, 259, 464};
constexpr Line kName{U"ABCDEFGHIJKLMNOPQRSTUVWXYZ. ", 36, 50, 273};

/// The textures clamp what is read past their edges, and drop what is written there.
void Set(Texture& print, const Line& line, const Texture& atlas, std::string_view words) {
    const std::u32string characters = text::Decode(words);
    int left = kPrintSize / 2 - static_cast<int>(characters.size()) * line.cellWidth / 2;
    for (const char32_t character : characters) {
        if (const size_t glyph = line.glyphs.find(character); glyph != line.glyphs.npos) {
            const int source = static_cast<int>(glyph) * line.cellWidth;
            for (int row = 0; row < line.cellHeight; ++row) {
                for (int column = 0; column < line.cellWidth; ++column) {
                    print.SetPixel(left + column, line.top + row,
                                   atlas.GetPixel(source + column, row - 1));
                }
            }
        }
        left += line.cellWidth;
    }
}

}  // namespace

REGISTER(JerseyNamingManager);

std::shared_ptr<Texture> JerseyNamingManager::UpdateJerseyNameTexture(
    std::string_view jerseyNumber, std::string_view jerseyName) const {
    // Clear white, so that the letters do not darken at their edges when seen from afar.
    const auto print = std::make_shared<Texture>(kPrintSize, kPrintSize, kWhite.WithAlpha(0));
    Set(*print, kNumber, *digitsFont, jerseyNumber);
    Set(*print, kName, *alphabetsFont, jerseyName);
    return print;
}

void JerseyNamingManager::Print(Renderer& back, std::string_view name, std::string_view number,
                                bool isLeft, Color color) const {
    Material& material = back.OwnMaterial();
    material.texture = UpdateJerseyNameTexture(number, text::Upper(name));
    material.color = color;
    material.tiling = {isLeft ? 1 : -1, 1};
}

}  // namespace game

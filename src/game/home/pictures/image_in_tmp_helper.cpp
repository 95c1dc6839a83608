/*
 * Builds the label's text from a sprite tag and the value, with a space between them, or from the
 * value alone if the index is negative.
 */
#include "game/home/pictures/image_in_tmp_helper.h"

#include "engine/ui/label.h"

namespace game {

REGISTER(ImageInTMPHelper);

void ImageInTMPHelper::SetText(const std::string& value) {
    const Ref<ui::Label> label = node->Get<ui::Label>();
    if (spriteIndex < 0) return label->SetText(value);
    const std::string tag = fmt::format("<sprite=\"{}\" index={}>", spriteSheetName, spriteIndex);
    label->SetText(isPrefex ? tag + " " + value : value + " " + tag);
}

void ImageInTMPHelper::UpdateSpriteSheet(const std::string& sheetName, int spriteIdx,
                                         bool isPrefexIcon) {
    // Only stores the choice; the label keeps its old text until the next `SetText`.
    spriteSheetName = sheetName;
    spriteIndex = spriteIdx;
    isPrefex = isPrefexIcon;
}

}  // namespace game

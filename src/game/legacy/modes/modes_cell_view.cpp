#include "game/legacy/modes/modes_cell_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(ModesCellView);

void ModesCellView::SetData(const ModesCellData& data) {
    row = data;
    modeNameText->SetText(data.modeName);
    modeId = data.matchFormatId;
    modeIcon->SetSprite(Asset<Sprite>::Find(data.spritePath));
    const bool comingSoon = modeId == 2 || modeId == 18 || modeId == 19 || modeId == 20;
    ComingSoon->SetActive(comingSoon);
    NewLabel->SetActive(!comingSoon && modeId == 25);
}

void ModesCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(modeId);
}

}  // namespace game

#include "game/legacy/modes/modes_cell_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/modes/legacy_scene_router.h"

namespace game {

REGISTER(ModesCellView);

void ModesCellView::SetData(const ModesCellData& data) {
    row = data;
    modeNameText->SetText(data.modeName);
    modeId = data.matchFormatId;
    modeIcon->SetSprite(Asset<Sprite>::Find(data.spritePath));
    // A card says what a tap would: SOON on a mode still to come, and NEW only on one that plays.
    const bool comingSoon = LegacySceneRouter::IsComingSoon(modeId);
    ComingSoon->SetActive(comingSoon);
    NewLabel->SetActive(!comingSoon && modeId == 25);
}

void ModesCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(modeId);
}

}  // namespace game

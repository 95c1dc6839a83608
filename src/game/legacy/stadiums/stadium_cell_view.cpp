/*
 * Fills a stadium cell from one row and passes its tap on with the stadium's id; SetData takes the
 * lock from the row's flag, while RefreshCellView asks the stored unlock list, so a ground
 * unlocked since then loses its unlock button without a new row.
 */
#include "game/legacy/stadiums/stadium_cell_view.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/stadiums/stadium_unlocks.h"

namespace game {

namespace {

/// The stadiums that carry the new badge.
constexpr std::array<std::string_view, 4> kNewStadiums{"22", "3", "12", "13"};

}  // namespace

REGISTER(StadiumCellView);

void StadiumCellView::SetData(const StadiumCellData& row) {
    data = row;
    stadiumId = row.stadiumId;
    isUnlocked = row.isUnlocked;
    nameText->SetText(row.stadiumName);
    buttonUnlock->SetActive(!isUnlocked);
    NewLabel->SetActive(std::ranges::find(kNewStadiums, stadiumId) != kNewStadiums.end());
    picture->SetSprite(Asset<Sprite>::Find(row.spritePath));
}

void StadiumCellView::CellButton_OnClick() {
    // A tap before a listener is set does nothing; calling an empty std::function would throw.
    if (cellButtonClicked) cellButtonClicked(stadiumId);
}

void StadiumCellView::RefreshCellView() {
    buttonUnlock->SetActive(!IsStadiumUnlocked(stadiumId));
}

bool StadiumCellView::IsStadiumUnlocked(const std::string& id) {
    return StadiumUnlocks::IsUnlocked(id);
}

}  // namespace game

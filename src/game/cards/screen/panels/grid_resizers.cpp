/*
 * Fits grids to their width in `Start`, so a later change of width is not followed.
 */
#include "game/cards/screen/panels/grid_resizers.h"

namespace game {

REGISTER(GridLayoutResizer);
REGISTER(AutoGridResizer);

void GridLayoutResizer::Start() {
    constexpr int kCardsWidth = 1168, kGaps = 5;
    constexpr float kRowSpacing = 50;
    // At a width of 1268 the gap is (1268 - 1168) / 5 = 20: three between the cards and one at
    // each side.
    const int gap = (math::TruncateToInt(gridLayout->GetRect()->Width()) - kCardsWidth) / kGaps;
    gridLayout->padding.low.x = gridLayout->padding.high.x = gap;
    gridLayout->spacing = Vec2(gap, kRowSpacing);
}

void AutoGridResizer::Start() {
    const Ref<ui::Grid> grid = node->Get<ui::Grid>();
    // Four columns have three spacings between them.
    const float gaps = grid->padding.Total().x + grid->spacing.x * (grid->columns - 1);
    grid->cell.x = (grid->GetRect()->Width() - gaps) / grid->columns;
    grid->spacing.y = grid->spacing.x;
}

}  // namespace game

#pragma once

#include <string>

#include "engine/ui/recycling_rows.h"
#include "game/legacy/modes/modes_cell_data.h"
#include "game/legacy/modes/modes_cell_view.h"
#include "game/prelude.h"

namespace game {

class ModesManager;

/// Feeds the list of modes of the home of old: each mode of `GameData::FYR_MODES` but the two
/// that have buttons of their own. Each card is 390 wide.
class ModesScrollController : public ui::RecyclingRows<ModesCellData, ModesCellView, 390> {
public:
    void CellViewSelected(int id);

private:
    using Source = ui::RecyclingRows<ModesCellData, ModesCellView, 390>;

    void Start() override;
    void Fill(ModesCellView& cell, const ModesCellData& row) override;

    Ref<ModesManager> modesManager;
    /// The folder of the mode pictures, which are named "icons/mode_" and the mode's id.
    std::string resourcesPath;

    REFLECT_DERIVED(ModesScrollController, Source, modesManager, resourcesPath, CellViewSelected);
};

}  // namespace game

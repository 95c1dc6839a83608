#include "game/legacy/modes/modes_scroll_controller.h"

#include "engine/scene/objects.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/modes/modes_cell_view.h"
#include "game/legacy/modes/modes_manager.h"
#include "game/presentation/audio/sfx_manager.h"

namespace game {

REGISTER(ModesScrollController);

void ModesScrollController::Awake() {
    sfxObj = FindByTag("sfx");
}

void ModesScrollController::Start() {
    _data.clear();
    for (const int id : GameData::FYR_MODES) {
        // Challenges and net practice have buttons of their own.
        if (id == GameData::kFormatChallenges || id == 16) continue;
        _data.push_back({.matchFormatId = id,
                         .modeName = GameData::MATCH_FORMAT_NAMES.at(id - 1),
                         .spritePath = fmt::format("{}/icons/mode_{}", resourcesPath, id)});
    }
    scroller->SetSource(this);
}

int ModesScrollController::GetNumberOfCells(ui::RecyclingList&) {
    return static_cast<int>(_data.size());
}

float ModesScrollController::GetCellViewSize(ui::RecyclingList&, int) {
    return kCellSize;
}

ui::RecycledCell& ModesScrollController::GetCellView(ui::RecyclingList& list, int dataIndex, int) {
    const Ref<ModesCellView> cell = list.TakeCell(cellTemplate)->node->Get<ModesCellView>();
    cell->SetData(_data.at(dataIndex));
    cell->cellButtonClicked = [self = Ref(this)](int id) {
        if (self) self->CellViewSelected(id);
    };
    return *cell;
}

void ModesScrollController::CellViewSelected(int id) {
    if (sfxObj && SFXManager::instance) SFXManager::instance->PlayButton();
    modesManager->OnModeSelected(id);
}

}  // namespace game

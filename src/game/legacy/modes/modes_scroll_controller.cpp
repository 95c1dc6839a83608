#include "game/legacy/modes/modes_scroll_controller.h"

#include "game/foundation/config/game_data.h"
#include "game/legacy/modes/modes_manager.h"

namespace game {

REGISTER(ModesScrollController);

void ModesScrollController::Start() {
    std::vector<ModesCellData> modes;
    for (const int id : GameData::FYR_MODES) {
        // Challenges and net practice have buttons of their own.
        if (id == GameData::kFormatChallenges || id == 16) continue;
        modes.push_back({.matchFormatId = id,
                         .modeName = GameData::MATCH_FORMAT_NAMES.at(id - 1),
                         .spritePath = fmt::format("{}/icons/mode_{}", resourcesPath, id)});
    }
    Show(std::move(modes));
}

void ModesScrollController::Fill(ModesCellView& cell, const ModesCellData& row) {
    cell.SetData(row);
    cell.cellButtonClicked = [self = Ref(this)](int id) {
        if (self) self->CellViewSelected(id);
    };
}

void ModesScrollController::CellViewSelected(int id) {
    // The chooser plays the click, for the home's tiles too.
    modesManager->OnModeSelected(id);
}

}  // namespace game

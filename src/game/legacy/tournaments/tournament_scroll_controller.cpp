/*
 * Builds the tournament rows from the configured ids and decides what a tap on one leads to. Start
 * hands the rows to Show, and Fill ties each cell's tap to CellViewSelected, which passes the id
 * to IsUnlockPossible. There the rule, the unlock state, the level and the coins are tested in
 * turn, and the first that settles the matter picks the call on TournamentsManager.
 */
#include "game/legacy/tournaments/tournament_scroll_controller.h"

#include "engine/scene/objects.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/tournaments/tournament_unlocks.h"
#include "game/legacy/tournaments/tournaments_manager.h"
#include "game/presentation/audio/sfx_manager.h"

namespace game {

REGISTER(TournamentScrollController);

void TournamentScrollController::Awake() {
    sfxObj = FindByTag("sfx");
}

void TournamentScrollController::Start() {
    std::vector<TournamentCellData> tournaments;
    for (const int id : GameData::FYR_TOURNAMENT_FORMAT_IDS) {
        tournaments.push_back(
            {.matchFormatId = id,
             .tournamentName = TournamentUnlocks::DisplayName(id),
             .isUnlocked = IsTournamentUnlocked(id),
             .spritePath = fmt::format("{}/icons/tournament_{}", resourcesPath, id)});
    }
    Show(std::move(tournaments));
}

void TournamentScrollController::Fill(TournamentCellView& cell, const TournamentCellData& row) {
    // The id comes from the cell at the moment of the tap, so a cell refilled with another row
    // reports the new one.
    cell.cellButtonClicked = [self = Ref(this)](int id) {
        if (self) self->CellViewSelected(id);
    };
    cell.SetData(row);
}

void TournamentScrollController::CellViewSelected(int id) {
    if (sfxObj && SFXManager::instance) SFXManager::instance->PlayButton();
    IsUnlockPossible(id);
}

void TournamentScrollController::IsUnlockPossible(int formatId) {
    using Rule = TournamentUnlocks::Rule;
    TournamentsManager& panel = *tournamentsManager;
    // Stored before any branch, so it names the tapped format even when the tap ends in a refusal.
    panel.curSelFormatId = formatId;
    const Rule rule = TournamentUnlocks::RuleOf(formatId);
    if (rule == Rule::ComingSoon) {
        return panel.ShowMsgPopup("THIS TOURNAMENT WILL BE AVAILABLE IN THE UPCOMING UPDATES!");
    }
    // A tournament already bought is entered, never sold again.
    if (IsTournamentUnlocked(formatId)) return panel.OnTournamentSelected(formatId);
    if (rule == Rule::Level &&
        PreferenceUtility::GetCurXPLevel() < TournamentUnlocks::LevelNeeded(formatId)) {
        return panel.ShowMsgPopup(TournamentUnlocks::LevelMessage(formatId));
    }
    // A level tournament whose level is reached still passes through here. At a price of 500, 499
    // coins bring the not-enough popup and exactly 500 the unlock popup.
    if (PreferenceUtility::GetCurrentCoins() < TournamentUnlocks::Price(formatId)) {
        return panel.ShowNotEnoughPopup(formatId);
    }
    panel.ShowUnlockPopup(formatId);
}

void TournamentScrollController::UpdateUnlockStatusToList(int formatId) {
    // Marks the stored rows only, for cells filled from them later; RefreshCellView doesn't read
    // them and asks TournamentUnlocks instead.
    for (TournamentCellData& row : rows) {
        if (row.matchFormatId == formatId) row.isUnlocked = true;
    }
}

bool TournamentScrollController::IsTournamentUnlocked(int id) const {
    return TournamentUnlocks::IsUnlocked(id);
}

}  // namespace game

/*
 * Looks for a saved match of the current format and, if there is one, opens a window whose two
 * answers end in the caller's callbacks. CheckSavedGames keeps the callbacks, the loaded state and
 * the format id in members, because OnYes and OnNo run later and depend on them. With nothing to
 * resume, the no-callback runs straight away and the window is not opened.
 */
#include "game/legacy/saved_games/saved_game_checker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(SavedGameChecker);

void SavedGameChecker::CheckSavedGames(LOAD_SAVED_GAMES_CALLBACK yes,
                                       LOAD_SAVED_GAMES_CALLBACK no) {
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    matchState = MatchStateSaver::LoadMatchState();
    // No saved state and a state without formats are treated alike.
    if (!matchState || matchState->formats.empty()) {
        if (noCallback) noCallback();
        return;
    }
    currentMatchFormatId = GameData::MatchFormat();
    // A missing or different version only disables the continue button. The window still opens for
    // a match of this format, which leaves the new game as the way on.
    if (matchState->version.empty()) {
        log::Error("The saved matches carry no version, so none of them can be resumed");
        continueGameButton->SetInteractable(false);
    } else if (matchState->version != kResumableVersion) {
        continueGameButton->SetInteractable(false);
    }
    const bool saved = std::ranges::any_of(
        matchState->formats, [&](const auto& format) { return format.id == currentMatchFormatId; });
    if (saved) {
        loadSavedGameWindow->SetActive(true);
    } else if (noCallback) {
        noCallback();
    }
}

void SavedGameChecker::OnYes() {
    MatchStateSaver::SetLoadMatch(true);
    const MatchState::Format* format = nullptr;
    if (matchState) {
        const auto found =
            std::ranges::find(matchState->formats, currentMatchFormatId, &MatchState::Format::id);
        if (found != matchState->formats.end()) format = &*found;
    }
    // With no entry for the format there is nothing to resume, so the answer turns into a new
    // game.
    if (!format) return OnNo();
    // The team types are stored before the callback, which may load another scene at once.
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, format->PlayerSquad().teamType);
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, format->OpponentSquad().teamType);
    if (yesCallback) yesCallback();
}

void SavedGameChecker::OnNo() {
    if (matchState) {
        // The removal changes the state in memory; the save after it makes the removal last.
        MatchStateSaver::RemoveCurrentMatchData(*matchState);
        MatchStateSaver::SaveMatchState(*matchState);
    }
    loadSavedGameWindow->SetActive(false);
    if (noCallback) noCallback();
}

}  // namespace game

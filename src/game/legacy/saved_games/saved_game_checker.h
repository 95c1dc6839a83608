#pragma once

#include <functional>
#include <optional>

#include "engine/scene/behaviour.h"
#include "game/match/saved/match_state_saver.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Offers to resume the saved match of the current match format before a set-up screen shows
/// itself. A screen checks once, when it starts, and sets itself up only in the no-callback.
class SavedGameChecker : public Behaviour {
public:
    using LOAD_SAVED_GAMES_CALLBACK = std::function<void()>;

    /// Only a saved match of this version can be resumed.
    static constexpr auto kResumableVersion = "v216";

    /// Calls `noCallback` at once when there is nothing of this format to resume.
    void CheckSavedGames(LOAD_SAVED_GAMES_CALLBACK yesCallback,
                         LOAD_SAVED_GAMES_CALLBACK noCallback);
    /// Continue: marks the saved match for resuming and hands over its team types.
    void OnYes();
    /// New game: deletes this format's saved match from the file.
    void OnNo();

    Ref<Node> loadSavedGameWindow;
    Ref<ui::Button> continueGameButton;

private:
    LOAD_SAVED_GAMES_CALLBACK yesCallback, noCallback;
    int currentMatchFormatId = 1;
    std::optional<MatchState> matchState;

    REFLECT(SavedGameChecker, loadSavedGameWindow, continueGameButton, OnYes, OnNo);
};

}  // namespace game

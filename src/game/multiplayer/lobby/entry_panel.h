#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "game/multiplayer/lobby/one_vs_one_lobby_manager.h"
#include "game/session/auth/game_auth_error_popup.h"

namespace game {

struct Balance;
struct Tournament;

/// A panel that leads into a duel, once the server has accepted the user's team and the wallet
/// covers the stake of the session's pot.
class EntryPanel : public Behaviour {
public:
    /// The stake is in dollars. An amount that is no number counts as 0.
    static bool CoversStake(const Balance& balance, float stake);

protected:
    /// Locks the button unless there is no network, which it reports.
    bool BeginEntry();
    /// `onAdmitted` runs just before the matchmaking is loaded.
    void CheckEntry(std::function<void()> onAdmitted = {});
    void Refuse(const std::string& message);
    void OnDisable() override { UnlockEntry(); }
    void UnlockEntry() { entryButton->SetInteractable(true); }
    /// Takes a copy of the session tournament, lets `change` work on it, and saves it.
    static void ChangePot(const std::function<void(Tournament&)>& change);
    bool IsEntering() const { return entering.IsRunning(); }

    Ref<OneVsOneLobbyManager> manager;
    Ref<ui::Button> entryButton;

private:
    Routine Enter(std::function<void()> onAdmitted);

    Ref<GameAuthErrorPopup> _gameAuthErrorPopup;
    RoutineHandle entering;

    REFLECT(EntryPanel, manager, entryButton, _gameAuthErrorPopup);
};

}  // namespace game

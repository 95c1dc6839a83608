#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class HomeUIManager;
class LocalBalance;
class TopbarManager;
class TournamentScrollController;

/// The panel of tournaments and leagues of the home of old: unlocking them with coins or by
/// level, and entering those unlocked.
class TournamentsManager : public Behaviour {
public:
    /// The format offered for unlocking.
    int curSelFormatId = 0;

    void ShowUnlockPopup(int formatId);
    void CloseUnlockPopup();
    /// Pays, unlocks and shows it; refused, with the not-enough popup, if the coins do not reach.
    void UnlockedYesClicked();
    void UpdateUnlockedTournamentsInPrefs(int tournamentId);
    void SetTournamentUnlockStatus(int formatId);
    void ShowMsgPopup(const std::string& message);
    void ShowNotEnoughPopup(int formatId);
    void CloseNotEnoughPopup();
    void OnTournamentSelected(int matchFormatId);
    bool IsUnlockPopupActive() const;
    bool IsNotEnoughPopupActive() const;

private:
    Ref<Node> unlockPopup, notEnoughPopup;
    Ref<ui::Label> txtUnlockMsg, txtNotEnoughMsg;
    OptionalRef<TopbarManager> topbarManager;
    /// The coins that an unlock takes.
    Ref<LocalBalance> balance;
    Ref<HomeUIManager> homeUIManager;
    Ref<TournamentScrollController> list;

    REFLECT(TournamentsManager, unlockPopup, notEnoughPopup, txtUnlockMsg, txtNotEnoughMsg,
            topbarManager, balance, homeUIManager, list, CloseUnlockPopup, UnlockedYesClicked,
            CloseNotEnoughPopup, ShowMsgPopup);
};

}  // namespace game

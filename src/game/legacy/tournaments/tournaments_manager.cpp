/*
 * Runs the unlocking of a tournament from question to redrawn list. `ShowUnlockPopup` remembers
 * the format, and `UnlockedYesClicked` reads it back, checks the coins, stores the unlock, takes
 * the payment and brings the balances and the list up to date. The rule for a format, by coins or
 * by level, is not checked here, so whoever opens the popup has to have settled that.
 */
#include "game/legacy/tournaments/tournaments_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/home_ui_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/tournaments/tournament_scroll_controller.h"
#include "game/legacy/tournaments/tournament_unlocks.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(TournamentsManager);

// Has to stay equal to the constant of the same name in tournament_unlocks.cpp, or the league
// would be treated as one that costs coins.
constexpr int kGorsewick = 17;

void TournamentsManager::ShowUnlockPopup(int formatId) {
    txtUnlockMsg->SetText(TournamentUnlocks::UnlockMessage(formatId));
    // The yes button passes no id, so this field is what ties the answer to the question.
    curSelFormatId = formatId;
    unlockPopup->SetActive(true);
}

void TournamentsManager::CloseUnlockPopup() {
    unlockPopup->SetActive(false);
}

void TournamentsManager::UnlockedYesClicked() {
    const int formatId = curSelFormatId;
    // Goes by the id and not by the price: a cup that costs 0 still takes the paid path, with a
    // deduction of 0.
    const bool paid = formatId != kGorsewick;
    const int price = paid ? TournamentUnlocks::Price(formatId) : 0;
    // Exactly enough is enough: 500 coins pay a price of 500, while 499 are refused. The refusal
    // returns before anything is stored.
    if (paid && PreferenceUtility::GetCurrentCoins() < price) {
        CloseUnlockPopup();
        return ShowNotEnoughPopup(formatId);
    }
    // Stored first, so that the payment saves the two together; a free cup is saved at once.
    UpdateUnlockedTournamentsInPrefs(formatId);
    SetTournamentUnlockStatus(formatId);
    if (paid) {
        PreferenceUtility::DeductCoins(price);
        if (topbarManager) topbarManager->UpdateTopBar();
        balance->Refresh();
        LocalBalance::RefreshAll();
    } else {
        platform::Prefs::Save();
    }
    CloseUnlockPopup();
    // The list has to learn of the unlock before its visible cells are refreshed, or they would be
    // drawn as still locked.
    list->UpdateUnlockStatusToList(formatId);
    list->Scroller()->RefreshActiveCellViews();
}

void TournamentsManager::UpdateUnlockedTournamentsInPrefs(int tournamentId) {
    TournamentUnlocks::Unlock(tournamentId);
}

void TournamentsManager::SetTournamentUnlockStatus(int formatId) {
    // `Unlock` has stored the flag with the list; this stays for callers of old.
    if (const std::string flag = TournamentUnlocks::FlagKey(formatId); !flag.empty()) {
        platform::Prefs::SetInt(flag, 1);
    }
}

void TournamentsManager::ShowMsgPopup(const std::string& message) {
    homeUIManager->ShowMsgPopUp(message, true);
}

void TournamentsManager::ShowNotEnoughPopup(int formatId) {
    txtNotEnoughMsg->SetText(TournamentUnlocks::NotEnoughMessage(formatId));
    notEnoughPopup->SetActive(true);
}

void TournamentsManager::CloseNotEnoughPopup() {
    notEnoughPopup->SetActive(false);
}

// Formats 3 to 12 and 17 are started; another id, such as 2 or 13, is ignored without a message.
// Whether the format is unlocked is not asked here, so the caller must know it.
void TournamentsManager::OnTournamentSelected(int matchFormatId) {
    if ((matchFormatId >= 3 && matchFormatId <= 12) || matchFormatId == kGorsewick) {
        LegacySceneRouter::StartFormat(matchFormatId);
    }
}

bool TournamentsManager::IsUnlockPopupActive() const {
    return unlockPopup->ActiveSelf();
}

bool TournamentsManager::IsNotEnoughPopupActive() const {
    return notEnoughPopup->ActiveSelf();
}

}  // namespace game

/*
 * Leads into a match at the session's stadium, with the checks that the ways in have in common.
 * The pot and the coins are both read from the data bank, so a pot must be stored there before
 * CanAfford is asked. OpenMatchmaking serves callers that may have no pot: it fetches the list,
 * and EnterQuickPlay picks a stadium, stores it and goes on to FindMatch if the player can pay.
 */
#include "game/tournaments/stadiums/stadium_entry.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/api_response.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/records/tournament_group.h"

namespace game {

bool StadiumEntry::CanAfford() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // Holding exactly the fee is enough: 100 coins enter a stadium that costs 100, and 99 do not.
    return store->Pot().paidAmount <= store->User().nonVrdWallet.coins;
}

std::optional<bool> StadiumEntry::StoreSlotsFilled(const APIResponse& reply) {
    const auto slots =
        json::TryRead<KitbagSlotsResponseData>(reply.ResponseData, json::Reading::Lenient);
    // After a failure isKitBagFilled keeps its earlier value, and the caller decides what None
    // means for it.
    if (reply.Error || !slots) {
        log::Error("GetAvailableKitbags: {}", reply.Message());
        return std::nullopt;
    }
    DataBankManager::Instance()->isKitBagFilled = slots->isFilled;
    return slots->isFilled;
}

void StadiumEntry::AskPastFullSlots(std::function<void()> play, bool withCancel) {
    // The text has to match the way back that the popup offers below, which is either CANCEL or
    // the close button, not both.
    const std::string buttons =
        withCancel ? "CONTINUE plays it without a new bag; CANCEL stays here."
                   : "CONTINUE plays it without a new bag; closing this stays here.";
    GenericPopup::instance->ShowPopup({
        .Header = kFullSlotsHeader,
        .Content = fmt::format("{}\n{}", kFullSlotsText, buttons),
        .YesButtonString = "CONTINUE",
        .NoButtonString = withCancel ? "CANCEL" : "",
        .YesButtonCallback = std::move(play),
        .ShowCloseButton = !withCancel,
    });
}

void StadiumEntry::FindMatch() {
    DataBankManager::Instance()->SetGameMode(GameMode::PlayStore);
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

std::optional<Tournament> StadiumEntry::QuickPlayPot(const TournamentGroup& pots, int level) {
    // The list's own order, as its cards stand; a locked card's button can't be pressed.
    for (Tournament& pot : pots.GetAllPlaystoreTournament()) {
        // The list's order decides, not the height of the lock: at level 3, with minimums of 5, 2
        // and 1, the second pot is taken.
        if (level >= pot.minUserLevel) return std::move(pot);
    }
    return std::nullopt;
}

void StadiumEntry::OpenMatchmaking() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // Without a sign-in there is nothing to ask, and no session to load through.
    if (!store || !ServerManager::Instance) return scenes::Load(scene_names::kMatchmaking);
    // A stadium already chosen is kept; going through the list would let quick play put another in
    // its place.
    if (store->HasSessionTournament()) return menu::LeaveFor(scene_names::kMatchmaking, true);
    if (!menu::IsOnline()) return;
    menu::ShowBusy(true);
    ServerManager::Instance->GetTournaments(&StadiumEntry::EnterQuickPlay);
}

void StadiumEntry::EnterQuickPlay(const APIResponse& reply) {
    menu::ShowBusy(false);
    const std::optional<TournamentGroup> pots = StorePotList(reply);
    if (!pots) return menu::ShowFailure(reply);
    DataBankManager& store = *DataBankManager::Instance();
    const std::optional<Tournament> pot = QuickPlayPot(*pots, store.Get_XPLevel_VRD());
    if (!pot)
        return menu::ShowNotice("NO STADIUM IS OPEN TO YOU JUST NOW. PLEASE TRY AGAIN LATER.");
    // Stored before the check because CanAfford looks at the session's pot, not at this one.
    store.EncryptSessionTournamentData(*pot);
    if (!CanAfford()) {
        // Not kept: the next try looks again, with the coins held then.
        store.ResetSessionTournamentData();
        return menu::ShowNotice("You don't have enough QM coins to enter this stadium");
    }
    FindMatch();
}

}  // namespace game

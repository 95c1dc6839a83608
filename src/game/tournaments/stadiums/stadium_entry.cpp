#include "game/tournaments/stadiums/stadium_entry.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/session/net/api_response.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

bool StadiumEntry::CanAfford() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    return store->Pot().paidAmount <= store->User().nonVrdWallet.coins;
}

std::optional<bool> StadiumEntry::StoreSlotsFilled(const APIResponse& reply) {
    const auto slots =
        json::TryRead<KitbagSlotsResponseData>(reply.ResponseData, json::Reading::Lenient);
    if (reply.Error || !slots) {
        log::Error("GetAvailableKitbags: {}", reply.Message());
        return std::nullopt;
    }
    DataBankManager::Instance()->isKitBagFilled = slots->isFilled;
    return slots->isFilled;
}

void StadiumEntry::FindMatch() {
    DataBankManager::Instance()->SetGameMode(GameMode::PlayStore);
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

}  // namespace game

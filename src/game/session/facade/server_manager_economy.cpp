/*
 * Sends the requests for coins, kit bags, rewards, the shop, the spin wheel and notifications. The
 * coin balance and two kit bag calls read their reply into a record first; the others pass the raw
 * reply on, leaving the caller to check it for errors. No state is kept here, so the calls do not
 * depend on one another's order.
 */
#include "game/session/facade/operations.h"

namespace game {

using namespace operations;

// Runs the callback just when a balance was read. On failure the caller hears nothing, so it must
// not wait on this call to continue.
void ServerManager::GetUTCoins(std::function<void(const Balance&)> callback) {
    const auto tellIfRead = [callback](const std::optional<Balance>& balance) {
        if (balance) Tell(callback, *balance);
    };
    constexpr RequestFlags kBalanceQuery{.canShowNoInternetPopup = true, .fetchesWallet = true};
    Get(APIs::Url("api/v1/user/coins/details"), Parsed<Balance>(tellIfRead), kBalanceQuery);
}

// GetWinResultKitBag posts to this same path with a pot and a game instead of a kitbag_id, so the
// fields alone tell the two uses apart.
void ServerManager::GetKidBag(const std::string& id, RecordCallback<KitBagOpeningResult> callback) {
    Post(APIs::Url("api/v1/user/kitbag"), {{"kitbag_id", id}}, Parsed(callback), kOrdinary);
}

// Sends no fields, so the request itself does not say which level or bag is meant.
void ServerManager::GetLevelUpKitbag(RecordCallback<KitBagOpeningResult> callback) {
    Post(APIs::Url("api/v1/user/kitbag/levelup"), {}, Parsed(callback), kVital);
}

// The unlock type comes before the bag id, and both are strings, so swapping them would still
// compile. The key here is "kitbagId", not the "kitbag_id" of GetKidBag.
void ServerManager::ClaimKitBag(ReplyCallback callback, const std::string& unlockType,
                                const std::string& kitBagId) {
    Post(APIs::Url("api/v2/nonvrd/user/kitbag/getCards"),
         {{"unlockType", unlockType}, {"kitbagId", kitBagId}}, callback, kVital);
}

void ServerManager::GetAvailableKitbags(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/kitbag/availableKitbags"), callback, kVital);
}

// Goes out as a GET without fields, so the path alone says what is claimed.
void ServerManager::ClaimFreeKitPack(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/freeKitRewards/claim"), callback, kVital);
}

// The pot in this path is fixed at 0, as the caller passes none.
void ServerManager::GetRechargeUrl(ReplyCallback callback) {
    Get(APIs::Url("api/v2/pots/0/wallet/deposit"), callback, kVital);
}

void ServerManager::UpdateIndicatorStatus(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/indicator"), callback, kVital);
}

void ServerManager::GetDailyObjectives(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/dailyObjectives"), callback, kOrdinary);
}

void ServerManager::ClaimDailyObjective(const std::string& objectiveId, ReplyCallback callback) {
    // The id sits in the middle of the path: "42" gives "objectiveReward/42/claim". An empty id is
    // not caught here.
    Get(APIs::Url("api/v2/nonvrd/user/objectiveReward/{}/claim", objectiveId), callback, kOrdinary);
}

void ServerManager::GetDailyLoginRewards(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/continous/rewardlist"), callback, kOrdinary);
}

void ServerManager::ClaimDailyLoginRewards(ReplyCallback callback) {
    // This is the list's path with "/claim" added. The spelling inside it is part of the address
    // and must stay the same in both calls.
    Get(APIs::Url("api/v2/nonvrd/user/continous/rewardlist/claim"), callback, kOrdinary);
}

void ServerManager::GetShopData(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/shop"), callback, kVital);
}

void ServerManager::ClaimShopItems(const std::string& itemId, ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/shop/{}/claim", itemId), callback, kVital);
}

void ServerManager::GetSpinWheelData(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/spinwheel/list"), callback, kVital);
}

void ServerManager::ClaimSpinItems(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/spinwheel/claim"), callback, kVital);
}

void ServerManager::GetNotificationData(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/notificationList"), callback, kVital);
}

void ServerManager::GetNotificationDetails(const std::string& id, ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/notification/{}", id), callback, kVital);
}

void ServerManager::MarkAllReadNotifications(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/notificationReadAll"), callback, kVital);
}

// The type is sent as a number beside the id, so both have to come from the same notification.
void ServerManager::DeleteNotifications(const std::string& id, int type, ReplyCallback callback) {
    Post(APIs::Url("api/v2/nonvrd/user/notification/destroy"),
         {{"notificationId", id}, {"type", type}}, callback, kVital);
}

}  // namespace game

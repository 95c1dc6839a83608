/*
 * Holds the checks between a tap on an entry button and the matchmaking scene. A derived panel
 * calls BeginEntry, which locks the button, and later CheckEntry, which starts the Enter routine:
 * it has the server check the team, waits for a balance, holds it against the pot's stake and has
 * the manager load the matchmaking. The pot is the one that DataBankManager keeps, so a panel must
 * save its choice there before CheckEntry.
 */
#include "game/multiplayer/lobby/entry_panel.h"

#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr double kPointsInDollar = 10000, kLongestBalanceWait = 60;

/// None while it has not been fetched. A guest has none to fetch.
std::optional<Balance> KnownBalance() {
    const DataBankManager& store = *DataBankManager::Instance();
    if (store.Balance && !store.Balance->vorlin_point_balance.empty()) return *store.Balance;
    return store.Is_This_RegisterUser() ? std::nullopt : std::optional(Balance());
}

}  // namespace

// Both sides are rounded to whole points, 10000 to the dollar: 5000 points and 0.50 dollars make
// 10000 and just cover a stake of 1. Without the rounding, a float stake of 0.1 would come to
// slightly more than 1000 points, and exactly 1000 would not cover it.
bool EntryPanel::CoversStake(const Balance& balance, float stake) {
    const auto points = [](double dollars) { return std::round(dollars * kPointsInDollar); };
    return text::ToDouble(balance.vorlin_point_balance).value_or(0) +
               points(text::ToDouble(balance.usd_balance).value_or(0)) >=
           points(stake);
}

void EntryPanel::ChangePot(const std::function<void(Tournament&)>& change) {
    Tournament pot = DataBankManager::Instance()->Pot();
    change(pot);
    DataBankManager::Instance()->EncryptSessionTournamentData(pot);
}

bool EntryPanel::BeginEntry() {
    ORVA_SoundManager::Play_PopupOpen();
    if (IsEntering() || !ServerManager::Instance->Check_IsInternetAvailable()) return false;
    entryButton->SetInteractable(false);
    return true;
}

void EntryPanel::CheckEntry(std::function<void()> onAdmitted) {
    entering = StartRoutine(Enter(std::move(onAdmitted)));
}

void EntryPanel::Refuse(const std::string& message) {
    UnlockEntry();
    _gameAuthErrorPopup->ShowPopup(message);
}

Routine EntryPanel::Enter(std::function<void()> onAdmitted) {
    DataBankManager& store = *DataBankManager::Instance();
    Pending<std::optional<APIResponse>> teamCheck;
    ServerManager::Instance->CheckMyTeam(store.Pot()._id, teamCheck);
    const std::optional<APIResponse> reply = co_await teamCheck;
    if (!reply || reply->Error) co_return Refuse(reply ? reply->Reason() : "");

    const double deadline = Time::RealNow() + kLongestBalanceWait;
    // This routine does not fetch the balance, it only waits for one to be stored. The wait also
    // ends at the deadline, so the balance is read again and may still be missing.
    co_await Until([&] { return KnownBalance() || Time::RealNow() >= deadline; });
    const std::optional<Balance> balance = KnownBalance();
    if (!balance) co_return Refuse("");
    if (!CoversStake(*balance, store.Pot().paidAmount)) {
        _gameAuthErrorPopup->ShowRechargePopup("Insufficient fund to create the selected match");
        co_return UnlockEntry();
    }
    // The waits above may have taken a minute, so the network is checked again before the scene is
    // left.
    if (!ServerManager::Instance->Check_IsInternetAvailable()) co_return UnlockEntry();

    store.availableShotsData = std::make_shared<AvailableShotsData>(
        json::TryRead<AvailableShotsData>(reply->ResponseData).value_or(AvailableShotsData()));
    if (onAdmitted) onAdmitted();
    manager->ShowMatchMakingPanel();
}

}  // namespace game

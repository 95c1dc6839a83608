/*
 * Changes the user's own record and passes profile changes on to the server. The flag and the
 * avatar are saved first and then posted without waiting for an answer, while a new name is posted
 * first and saved only once the server accepts it. Wallet, power-up and jersey changes make no
 * server call here.
 */
#include "game/session/store/data_bank_manager.h"

#include "game/foundation/config/game_data.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"

namespace game {
namespace {

// A balance of -20 is logged as an error and stored as 0.
int NotBelowZero(int amount, std::string_view currency) {
    if (amount < 0) log::Error("Our Local {} got lower than 0 :{}", currency, amount);
    return std::max(amount, 0);
}

// Name, flag and avatar travel together, so changing one also resends the other two from the given
// record. That record must therefore be up to date in all three.
void PostProfile(const ORVA_UserData& user, ReplyCallback callback = {}) {
    ServerManager::Instance->UpdateProfileData(user.nickName, user.flagId,
                                               user.selectedAvatarProfilePic, std::move(callback));
}

void ShowRefusal(const std::string& message) {
    ORVA_SoundManager::Play_Foul();
    // Runs when the player presses OK, so a loading panel still showing stays up behind the popup
    // until then.
    const auto close = [] {
        ORVA_SoundManager::Play_PopupClose();
        ServerManager::Instance->ShowStumpLoadingPanel(false);
    };
    GenericPopup::instance->ShowPopup({.Header = "ERROR",
                                       .Content = message,
                                       .YesButtonString = "OK",
                                       .YesButtonCallback = close});
}

}  // namespace

// The amount is the new balance, not a difference. The event is raised after the change, so
// listeners that read the wallet see the new value.
void DataBankManager::UpdateGems(int amount) {
    ChangeUser([&](ORVA_UserData& user) { user.nonVrdWallet.gems = NotBelowZero(amount, "Gems"); });
    OnNonVrdWalletUpdated.Raise();
}

void DataBankManager::UpdateVekCoins(int amount) {
    ChangeUser(
        [&](ORVA_UserData& user) { user.nonVrdWallet.coins = NotBelowZero(amount, "coins"); });
    OnNonVrdWalletUpdated.Raise();
}

// Also a new total rather than an addition, but it is stored without a lower limit and raises no
// wallet event.
void DataBankManager::UpdatePowerUpCount(int powerUps) {
    log::Info("Saving 2X power in userData :{}", powerUps);
    ChangeUser([&](ORVA_UserData& user) { user.nonVrd2xPowerup = powerUps; });
}

void DataBankManager::UpdateUserFlag(const std::string& flagId) {
    ChangeUser([&](ORVA_UserData& user) { user.flagId = flagId; });
    // Must follow the change, because the post reads the flag from the stored record.
    PostProfile(User());
}

void DataBankManager::UpdateUserAvatar(int id) {
    ChangeUser([&](ORVA_UserData& user) { user.selectedAvatarProfilePic = id; });
    PostProfile(User());
}

void DataBankManager::UpdateUserName(const std::string& name, Action errorCallback,
                                     Action successCallback) {
    // Name and callbacks are captured by value, since the answer can arrive after this method has
    // returned and its parameters are gone.
    const auto onAnswer = [=, this](const APIResponse& answer) {
        if (answer.Error) {
            // A refusal leaves the stored name and its date untouched, so there is nothing to roll
            // back.
            ShowRefusal(answer.Message());
            if (errorCallback) errorCallback();
            return;
        }
        ChangeUser([&](ORVA_UserData& user) {
            user.nickName = name;
            // Taken from the server's time rather than the device's clock.
            user.userNameUpdatedAt = GetServerTime().ToString();
        });
        if (successCallback) successCallback();
    };
    // The new name goes into a copy, so the post carries it while the stored record keeps the old
    // one until the answer.
    ORVA_UserData renamed = GetUserData();
    renamed.nickName = name;
    // The handler uses this manager, so it is tied to the manager's lifetime through WhileAlive.
    PostProfile(renamed, WhileAlive(this, onAnswer));
}

void DataBankManager::SetJerseyId(std::string_view flagId) {
    ChangeUser([&](ORVA_UserData& user) { user.startingJersey = GetJerseyIdBasedOnFlag(flagId); });
}

std::string DataBankManager::GetJerseyIdBasedOnFlag(std::string_view flagId) {
    // A flag without an entry gives "IND", so SetJerseyId stores a jersey for an unknown flag too.
    const std::string* jersey = GameData::JerseyCodeBasedOnFlagID.Find(flagId);
    return jersey ? *jersey : "IND";
}

}  // namespace game

/*
 * Copies the account's profile and wallet from the data bank into the bar's labels and images.
 * Nothing here listens for changes: the derived bar has to call the matching refresh. The token
 * label and the loading circle take turns, as showing either one hides the other.
 */
#include "game/home/top_bar/account_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

void AccountBar::Refresh_ProfileData() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const int level = store->Get_XPLevel_VRD();
    const int current = store->Get_CurrentXP_VRD(), required = store->Get_XPRequired_VRD(level);
    txt_XpLevel->SetText(std::to_string(level));
    txt_XP->SetText(fmt::format("<color=#00FF00>{}</color>/{} XP", current, required));
    // The bar fills from 0 and not from the level's start: 150 of 600 XP fill a quarter.
    img_levelImg->SetFillAmount(math::InverseLerp(0, required, current));
    txt_NickNeme->SetText(store->GetMyNickName());
    img_ProfilePic->SetSprite(PlayerInfoAccessTable::Avatar(store->GetProfilePicId()));
}

void AccountBar::Refresh_NonVRD_Wallet() {
    const NonvrdWallet wallet = DataBankManager::Instance()->User().nonVrdWallet;
    text_Coins->SetText(fmt::format("<sprite=2> {}", wallet.coins));
    text_Gems->SetText(fmt::format("<sprite=3> {}", wallet.gems));
}

bool AccountBar::IsGuest() {
    return DataBankManager::Instance()->User().usertype == "guest";
}

// The balance is handed in as text and shown unchanged, so a guest's "0" and a server's reply take
// the same path.
void AccountBar::ShowTokens(std::string_view balance) {
    txt_UTTokens->SetText(fmt::format("<sprite=0> {}", balance));
    txt_UTTokens->SetActive(true);
    go_loadingCircle->SetActive(false);
}

void AccountBar::ShowTokensLoading() {
    txt_UTTokens->SetActive(false);
    go_loadingCircle->SetActive(true);
}

}  // namespace game

#include "game/home/top_bar/topbar_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/classic_player.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(TopbarManager);

void TopbarManager::OnApplicationFocus(bool focused) {
    if (focused) UpdateTopBar();
}

void TopbarManager::UpdateTopBar() {
    for (const auto& counter : {textTotCoins, textTotCash}) {
        if (counter && isNFTMode) counter->node->Parent()->SetActive(false);
    }
    if (txt_VrdUt) txt_VrdUt->SetActive(isNFTMode);
    // A screen opened without a sign-in (`--scene`) has no level to show: no empty disc either.
    const bool signedIn = static_cast<bool>(DataBankManager::Instance());
    sliderXPs->node->Parent()->SetActive(signedIn && showsLevel);
    txtLevel->node->Parent()->SetActive(signedIn && showsLevel);
    if (signedIn && showsLevel) UpdateXPLevel();
    if (signedIn || !isNFTMode) UpdateUserProfileTopPanel();
}

void TopbarManager::UpdateXPLevel() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (isNFTMode) {
        const int level = store->Get_XPLevel_VRD();
        const int reached = level > 0 ? store->Get_XPRequired_VRD(level - 1) : 0;
        return sliderXPs->SetFillAmount(math::InverseLerp(reached, store->Get_XPRequired_VRD(level),
                                                          store->Get_CurrentXP_VRD()));
    }
    const int level = store->Get_XPLevel_NVRD();
    const int current = store->Get_CurrentXP_NVRD(), required = store->Get_XPRequired_NVRD(level);
    // The record numbers its levels from 1, as the home's own bar shows them.
    txtLevel->SetText(std::to_string(level));
    txtXPProgress->SetText(fmt::format("{}/{}", current, required));
    sliderXPs->SetFillAmount(math::InverseLerp(0, required, current));
}

void TopbarManager::UpdateUserProfileTopPanel() {
    // These screens belong to the single-player game, which names its own player as its home
    // does, with the home's picture; only a tradeable screen shows the online account.
    if (!isNFTMode) return txt_NickName->SetText(ClassicPlayer::DisplayName());
    txt_NickName->SetText(DataBankManager::Instance()->GetMyNickName());
    img_ProfilePic->SetSprite(
        PlayerInfoAccessTable::Avatar(DataBankManager::Instance()->GetProfilePicId()));
}

void TopbarManager::UpdateTopBarUIWithAnim(int, int) {
    StartRoutine(AfterAFrame());
}

Routine TopbarManager::AfterAFrame() {
    co_await NextFrame();
}

void TopbarManager::SetCoinsEarnedUI(int totCoins) {
    textTotCoins->SetText(std::to_string(totCoins));
}

void TopbarManager::SetXPSEarnedUI(int totXPS) {
    constexpr int kStep = GameData::LEVEL_UP_POINTS;
    const int level = totXPS / kStep;
    txtLevel->SetText(fmt::format("Level {}", level));
    txtXPProgress->SetText(fmt::format("{}/{} XP", totXPS, kStep * (level + 1)));
    sliderXPs->SetFillAmount(static_cast<float>(totXPS % kStep) / kStep);
}

}  // namespace game

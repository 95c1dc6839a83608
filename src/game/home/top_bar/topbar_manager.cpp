#include "game/home/top_bar/topbar_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/preference_utility.h"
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
    // The classic game keeps its level on the device; the tradeable one's is the account's, which
    // a screen opened without a sign-in (`--scene`) does not have: no empty bar either.
    const bool signedIn = static_cast<bool>(DataBankManager::Instance());
    const bool hasLevel = showsLevel && (signedIn || !isNFTMode);
    sliderXPs->node->Parent()->SetActive(hasLevel);
    txtLevel->node->Parent()->SetActive(hasLevel);
    if (hasLevel) UpdateXPLevel();
    if (signedIn || !isNFTMode) UpdateUserProfileTopPanel();
}

void TopbarManager::UpdateXPLevel() {
    if (isNFTMode) {
        const Ref<DataBankManager> store = DataBankManager::Instance();
        const int level = store->Get_XPLevel_VRD();
        const int reached = level > 0 ? store->Get_XPRequired_VRD(level - 1) : 0;
        return sliderXPs->SetFillAmount(math::InverseLerp(reached, store->Get_XPRequired_VRD(level),
                                                          store->Get_CurrentXP_VRD()));
    }
    // These screens belong to the classic game, whose home names its own level, the one that its
    // challenges pay: beside the same name and picture, the same level, by the same name. The
    // account's level is the live game's, on its own home.
    txtLevel->SetText(PreferenceUtility::ClassicLevelName());
    txtXPProgress->SetText(PreferenceUtility::ClassicLevelProgress());
    sliderXPs->SetFillAmount(static_cast<float>(PreferenceUtility::GetXPsIntoLevel()) /
                             GameData::LEVEL_UP_POINTS);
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

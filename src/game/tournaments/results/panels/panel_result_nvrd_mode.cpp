#include "game/tournaments/results/panels/panel_result_nvrd_mode.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/animations/result_screen_animator.h"
#include "game/tournaments/stadiums/stadium_entry.h"

namespace game {
namespace {

constexpr Color kRisen{0, 1, 0, 1}, kFallen{1, 0, 0, 1};
// The bag that a win would have brought, dimmed, while every slot was taken.
constexpr Color kNoBag{0.35f, 0.38f, 0.45f, 0.6f};

}  // namespace

REGISTER(PanelResult_NVRDMode);

void PanelResult_NVRDMode::ShowDetails(const LevelOverData& data) {
    if (data._isWon) ShowWinnings(data.mNVRDResultData);
    // What a win paid is the server's to say.
    if (data._isWon && data.awaitingServer) txt_CoinsEarned->SetText(std::string(kPending));
    img_MMRArrow->SetActive(data.isCounted);
    if (!data.isCounted) {
        txt_XP->SetText(std::string(UncountedText(data)));
        txt_MMR->SetText(std::string(UncountedText(data)));
        txt_MMR->SetColor(kWhite);
        return;
    }
    txt_XP->SetText(XpText(data._isWon));
    ShowNumber(txt_MMR, DataBankManager::Instance()->User().nonVrdMmr);
    txt_MMR->SetColor(data._isWon ? kRisen : kFallen);
    img_MMRArrow->SetSprite(data._isWon ? sprite_MMR_Won : sprite_MMR_Lose);
}

void PanelResult_NVRDMode::ShowWinnings(const NVRD_ResultData& winnings) {
    ShowNumber(txt_CoinsEarned, winnings.coinsEarned);
    // With every slot taken a win brings no bag. The notice before the match said so, and the
    // tile of the bag says it again, where a player looks for his bag.
    const bool full = DataBankManager::Instance()->isKitBagFilled;
    txt_KitBag->SetText(full ? fullSlotsText : bagText);
    img_Kitbag->SetColor(full ? kNoBag : kWhite);
    if (full) return img_KitbagBG->SetColor(kClear);
    const int type = winnings.kitbagType;
    if (!winnings.didWeGotKitbag || type < 0 || type >= std::ssize(kitbagSprites)) return;
    img_Kitbag->SetSprite(kitbagSprites[type]);
    img_KitbagBG->SetColor(kitbagGlows.at(type));
}

void PanelResult_NVRDMode::OnClick_NonVrdPlayAgain() {
    resultScreenAnim->Play_BGM(false);
    if (!menu::Clicks(AnalyticsEvent::result_next_match)) return;
    if (!StadiumEntry::CanAfford()) {
        return menu::ShowNotice(
            "Insufficient fund to create the selected match", "Error",
            WhileAlive(this, [this] { btn_FindAnotherMatch->SetInteractable(false); }));
    }
    menu::ShowBusy(true);
    ServerManager::Instance->GetAvailableKitbags(
        WhileAlive(this, &PanelResult_NVRDMode::OnKitBags));
}

void PanelResult_NVRDMode::OnKitBags(const APIResponse& reply) {
    menu::ShowBusy(false);
    const std::optional<bool> filled = StadiumEntry::StoreSlotsFilled(reply);
    if (!filled.has_value()) return menu::ShowFailure(reply);
    if (!*filled) return StadiumEntry::FindMatch();
    // A normal state, not an error: the player is told what a win would lose, and chooses.
    StadiumEntry::AskPastFullSlots(&StadiumEntry::FindMatch, true);
}

}  // namespace game

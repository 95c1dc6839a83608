/*
 * Fills the card of one mission and carries out the claim of its reward. The card keeps its own
 * copy of the mission, from which the icon download, the look of the button and the claim all
 * read. A claim goes to the server first; after an accepted answer the card marks itself as
 * claimed, and the reward is revealed and then booked.
 */
#include "game/home/rewards/missions/objective.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/assets/download_cache_handler.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/rewards/claims.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {

REGISTER(Objective);

void Objective::SetObjectiveUI(const ObjectiveData& data) {
    objectiveResponseData = data;
    text_Objective->SetText(data.description);
    img_RewardType->SetSprite(claims::Pictures().GetSprite(data.rewardId.uniqueName));
    text_RewardAmount->SetText(std::to_string(data.rewardCount));
    // The target is written in grey after the progress, as in 3/4, and the bar below is then
    // filled to 0.75.
    text_count->SetText(
        fmt::format("{}<color=#808080>/{}</color>", data.untilScored, data.taskCount));
    img_Progress->SetFillAmount(math::InverseLerp(0, data.taskCount, data.untilScored));
    SetObjectiveStateUI();
    // The rest of the card is shown without waiting for the picture.
    if (!data.image.empty()) StartTask(LoadIcon());
}

Routine Objective::LoadIcon() {
    const Asset<Sprite> icon = co_await DownloadCacheHandler::CheckAndDownload(
        objectiveResponseData.objectiveId, objectiveResponseData.image);
    // A download that yields nothing leaves the picture as it is.
    if (icon) img_Icon->SetSprite(icon);
}

// Derives the whole look from two flags, so it can be called again after either changes. An
// unfinished mission shows a disabled button, an achieved one an enabled button, and a claimed one
// the mark in place of the button. Being claimed outweighs being achieved.
void Objective::SetObjectiveStateUI() {
    const bool claimed = objectiveResponseData.isClaimed;
    const bool claimable = objectiveResponseData.isAchieved && !claimed;
    const Look& look = claimable ? activeLook : nonActiveLook;
    img_contentBg->SetSprite(look.bar);
    img_iconBg->SetSprite(look.iconBg);
    text_ClaimState->SetText(claimed ? "claimed" : "claim");
    text_ClaimState->SetColor(look.textColor);
    btn_ClaimState->node->Get<ui::Image>()->SetSprite(look.button);
    btn_ClaimState->SetInteractable(claimable);
    btn_ClaimState->SetActive(!claimed);
    claimedMark->SetActive(claimed);
}

void Objective::ClaimReward() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::ClaimButtonMissions);
    ORVA_SoundManager::Play_ButtonClick();
    menu::ShowBusy(true);
    // The reply is bound to this card's lifetime, as the list may be rebuilt while the request is
    // under way.
    ServerManager::Instance->ClaimDailyObjective(objectiveResponseData.objectiveId,
                                                 WhileAlive(this, &Objective::OnClaim));
}

void Objective::OnClaim(const APIResponse& reply) {
    const auto answer = claims::Accept(reply);
    // Without an accepted answer the card stays unchanged, so the reward can still be claimed.
    if (!answer) return;
    // Changed in the local copy, which updates the card without fetching the list again.
    objectiveResponseData.isClaimed = true;
    SetObjectiveStateUI();
    // The booking must not depend on this card, which a new day's list would replace.
    const std::string reward = objectiveResponseData.rewardId.uniqueName;
    const int count = objectiveResponseData.rewardCount;
    claims::Reveal(reward, count, answer->cardDetails,
                   [reward, count] { claims::Book(reward, count); });
}

}  // namespace game

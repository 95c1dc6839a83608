#pragma once

#include "engine/scene/behaviour.h"
#include "game/home/rewards/missions/objective_records.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The card of one mission.
class Objective : public Behaviour {
public:
    struct Look {
        Asset<Sprite> bar, iconBg, button;
        Color textColor;

        REFLECT(Look, bar, iconBg, button, textColor);
    };

    void SetObjectiveUI(const ObjectiveData& data);
    void ClaimReward();
    void OnClaim(const APIResponse& reply);

private:
    void SetObjectiveStateUI();
    Routine LoadIcon();

    Ref<ui::Label> text_Objective, text_RewardAmount, text_count, text_ClaimState;
    Ref<ui::Image> img_RewardType, img_contentBg, img_iconBg, img_Progress;
    /// Keeps the prefab's picture unless the mission's own arrives.
    Ref<ui::Image> img_Icon;
    Ref<ui::Button> btn_ClaimState;
    Ref<Node> claimedMark;
    /// While the reward can be claimed, and before and after.
    Look activeLook, nonActiveLook;

    ObjectiveData objectiveResponseData;

    REFLECT(Objective, text_Objective, text_RewardAmount, text_count, text_ClaimState,
            img_RewardType, img_contentBg, img_iconBg, img_Progress, img_Icon, btn_ClaimState,
            claimedMark, activeLook, nonActiveLook, ClaimReward);
};

}  // namespace game

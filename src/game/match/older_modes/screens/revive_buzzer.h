#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The older offer to carry on after a dismissal: twice for a video, then for local tokens, at
/// most five times a match, and only in the modes that allow it.
class ReviveBuzzer : public Behaviour {
public:
    using CALLBACK = std::function<void(bool revive)>;
    static constexpr int kMostRevives = 5, kFreeRevives = 2;

    void ShowBuzzer(bool enable, CALLBACK onAnswer);
    void ShowBuzzer(bool enable) { SetActive(enable); }
    void BuzzerPressed();
    void OnGiveUp();
    /// Opens the token offers when the balance is short.
    void UseToken();
    void OnWatchVideoSuccess() { BuzzerPressed(); }
    /// There are no videos to watch: it says so.
    void OnClick_WatchVideo();
    void ShowPurchasePopUp(bool show);
    void CheckForOffers();
    void RefreshUI();
    /// Writes the time left into the first child of the parent's second child.
    void SetTimeForOffer(std::chrono::seconds span, const Ref<Node>& parent);
    /// No purchases are made in the game.
    void onInapp(int /*offer*/) {}
    void SetOfferData() {}

    int Revives() const { return iReviveCount; }

private:
    void Awake() override;
    int TokensNeeded() const;

    Ref<ui::Image> progressBar;
    int iReviveCount = 0;
    /// Tokens for the n-th revive, from the first token revive on.
    std::vector<int> tokenRevivalCount{0, 0, 1, 2, 3};
    CALLBACK callback;
    Ref<Node> btn_WatchVideo, btn_UseToken, obj_PopUP;
    Ref<ui::Label> txt_TotalToken, txt_TokenNeededForRevival, obj_cost1, obj_cost2, obj_cost3;
    bool isToken1_Offer = false, isToken2_Offer = false, isToken3_Offer = false;
    Ref<Node> obj_TokenOffer_1, obj_TokenOffer_2, obj_TokenOffer_3;

    REFLECT(ReviveBuzzer, progressBar, tokenRevivalCount, btn_WatchVideo, btn_UseToken, obj_PopUP,
            txt_TotalToken, txt_TokenNeededForRevival, obj_cost1, obj_cost2, obj_cost3,
            isToken1_Offer, isToken2_Offer, isToken3_Offer, obj_TokenOffer_1, obj_TokenOffer_2,
            obj_TokenOffer_3, BuzzerPressed, OnGiveUp, UseToken, OnClick_WatchVideo,
            ShowPurchasePopUp, RefreshUI);
};

}  // namespace game

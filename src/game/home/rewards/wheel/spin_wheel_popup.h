#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "game/home/rewards/wheel/spin_records.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class SlotSection;

/// The wheel of prizes. The server picks the prize; the wheel only comes to rest on it.
class SpinWheelPopup : public Behaviour {
public:
    /// The stored count of spins left.
    static constexpr auto SpinWheelCount = "VEK_SpinWheel_CountReward";

    void Spin();
    void OnList(const APIResponse& reply);
    void SpinDataCallBack(const APIResponse& response);

private:
    void OnEnable() override;
    void OnDisable() override;
    void GetSpinWheel();
    void SpinData();
    Routine TurnTo(int spinSlotId, std::optional<CardDetails> card);
    Routine TickWhileTurning();
    float StopAngle(int spinSlotId) const;
    void UpdateUiData(const SpinListResponse& won);
    void SetSpinLeft(int count);
    void ShowSpinsOrTimer();
    void ShowSpinButton(bool shown);
    void showNoSpinLeft();
    void ResetSpinAfterTime();

    Ref<Node> spinPopUp, wheelCircle, closeButton, spinBtn, goSpinTimer;
    /// Covers the whole screen from the start of a turn to its reveal, so that nobody leaves
    /// before the prize is booked.
    Ref<Node> blocker;
    Ref<ui::Label> spinLeftTxt, spinLeftTimerTxt;
    /// Slot k is at the top when the wheel has turned k slots in the positive direction.
    std::vector<Ref<SlotSection>> slotSection;
    /// Used in turn.
    std::vector<Asset<Sprite>> bgTriangleSprites;
    /// Seconds. A multiple of 5, so that the extra turns are whole.
    int spinDuration = 10;

    std::vector<SpinListResponse> spinList;
    DateTime nextSpinTime;
    int spinLeft = 0;
    bool _isSpinning = false;

    REFLECT(SpinWheelPopup, spinPopUp, wheelCircle, closeButton, spinBtn, goSpinTimer, blocker,
            spinLeftTxt, spinLeftTimerTxt, slotSection, bgTriangleSprites, spinDuration, Spin);
};

}  // namespace game

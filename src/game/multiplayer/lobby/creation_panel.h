#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/multiplayer/lobby/entry_panel.h"
#include "game/multiplayer/records/room_records.h"

namespace game {

/// The host of a private room picks its stake here.
class CreationPanel : public EntryPanel {
public:
    /// The nearest stake that the limits allow; the lower of two that are as near.
    static int SnapStake(float value, const PrivateOneVsOneProperties& limits);

    void Initialize();
    void OnBetSliderValueChanged(float value);
    void OnBetSliderPointerUp();
    /// The fixed stakes, from 0 for one dollar.
    void OnClick_EntryFee(int eFee);
    void CreateCustomRoom();

private:
    void ShowStake(float value);
    void StoreStake();

    Ref<ui::Slider> betSlider;
    Ref<ui::Label> text_BetAmount, text_overs, text_rewardAmount;
    std::vector<Ref<ui::Image>> Entry_Btn;
    /// Chosen, and not chosen.
    std::vector<Asset<Sprite>> EntrySprite;
    int currentBetValue = 0;
    /// Stands in until the server has named the room.
    std::string roomCode;

    REFLECT_DERIVED(CreationPanel, EntryPanel, betSlider, text_BetAmount, text_overs,
                    text_rewardAmount, Entry_Btn, EntrySprite, OnBetSliderValueChanged,
                    OnBetSliderPointerUp, OnClick_EntryFee, CreateCustomRoom);
};

}  // namespace game

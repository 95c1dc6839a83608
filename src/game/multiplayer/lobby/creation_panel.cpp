/*
 * Lets the user pick the stake of a private room and create it. Slider moves and entry buttons go
 * through ShowStake(), which snaps and displays the stake; releasing the slider, pressing a button
 * or creating the room stores it in the shared pot. The room code is stored later, in the callback
 * of the entry check.
 */
#include "game/multiplayer/lobby/creation_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "game/foundation/util/utils.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {

REGISTER(CreationPanel);

// With a minimum of 1, a maximum of 8 and a step of 2, mostSteps is 3 and the highest stake 7. A
// value of 4.2 gives 2 steps and a stake of 5, while 4, exactly halfway, goes down to 3.
int CreationPanel::SnapStake(float value, const PrivateOneVsOneProperties& limits) {
    // Keeps the divisions below from a zero or negative step.
    const int step = std::max(limits.privateIADAmount, 1);
    const int mostSteps = std::max(limits.maxAmount - limits.minAmount, 0) / step;
    const int steps = static_cast<int>(std::ceil((value - limits.minAmount) / step - 0.5f));
    return limits.minAmount + std::clamp(steps, 0, mostSteps) * step;
}

void CreationPanel::Initialize() {
    const Tournament pot = DataBankManager::Instance()->Pot();
    roomCode = Utils::GetRandomCode();
    text_overs->SetText(fmt::format("OVERS  :{}", pot.overs));
    betSlider->SetRange(pot.privateRanges.minAmount, pot.privateRanges.maxAmount);
    ShowStake(pot.privateRanges.minAmount);
    OnBetSliderPointerUp();
}

void CreationPanel::ShowStake(float value) {
    // A local copy, changed to work out the reward; StoreStake() does the lasting write.
    Tournament pot = DataBankManager::Instance()->Pot();
    pot.paidAmount = currentBetValue = SnapStake(value, pot.privateRanges);
    // The stake is chosen in dollars and shown in the tokens that the server takes.
    text_BetAmount->SetText(fmt::format("<sprite=0>{}", PointsText(currentBetValue)));
    text_rewardAmount->SetText(fmt::format("<sprite=0>{}", PointsText(pot.GetRewardAmount())));
    // Button 0 stands for a stake of 1, so a stake of 3 marks button 2.
    for (int i = 0; i < std::ssize(Entry_Btn); ++i)
        Entry_Btn[i]->SetSprite(EntrySprite.at(i + 1 == currentBetValue ? 0 : 1));
}

void CreationPanel::StoreStake() {
    ChangePot([this](Tournament& pot) { pot.paidAmount = currentBetValue; });
}

void CreationPanel::OnBetSliderValueChanged(float value) {
    if (!IsEntering()) ShowStake(value);
}

void CreationPanel::OnBetSliderPointerUp() {
    // Moves the handle from where it was dropped to the snapped stake.
    betSlider->SetValueSilently(currentBetValue);
    StoreStake();
}

void CreationPanel::OnClick_EntryFee(int eFee) {
    OnBetSliderValueChanged(eFee + 1);
    OnBetSliderPointerUp();
}

void CreationPanel::CreateCustomRoom() {
    if (!BeginEntry()) return;
    StoreStake();
    CheckEntry([this] {
        ChangePot([this](Tournament& pot) { pot.room_code = roomCode; });
        DataBankManager::oneVsOneConnectionType = DataBankManager::OneVsOneConnectionType::Create;
    });
}

}  // namespace game

/*
 * Runs the prize wheel from list to booking. Enabling the popup asks for the list, and OnList
 * fills the wedges and shows either the spin button or the countdown. Spin sends a claim, whose
 * answer names the winning slot; TurnTo turns the wheel to it and reveals the prize, and
 * UpdateUiData books it once the reveal calls back. The turn works with an index into spinList, so
 * _isSpinning keeps that list unchanged until the wheel has stopped blinking.
 */
#include "game/home/rewards/wheel/spin_wheel_popup.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/rewards/claims.h"
#include "game/home/rewards/wheel/slot_section.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/home/timers/countdown.h"
#include "game/home/timers/event_timer.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

constexpr float kDegreesPerSecond = 288;
/// How much of a slot the pointer may stop in: clear of both edges.
constexpr float kStoppingShare = 0.75f;
constexpr Color kWinnerColor{1, 0.92f, 0.016f, 1};

// A time that cannot be parsed counts as now, which leaves no wait.
DateTime TimeOrNow(std::string_view time) {
    return DateTime::Parse(time).value_or(countdown::ServerNow());
}

}  // namespace

REGISTER(SpinWheelPopup);

void SpinWheelPopup::OnEnable() {
    // The stored count stands in until the server's list arrives.
    SetSpinLeft(platform::Prefs::GetInt(SpinWheelCount));
    spinLeftTxt->SetActive(false);
    goSpinTimer->SetActive(false);
    closeButton->SetActive(true);
    if (!spinPopUp->ActiveSelf()) menu::ShowBusy(true);
    GetSpinWheel();
}

void SpinWheelPopup::OnDisable() {
    if (EventTimer::instance) EventTimer::instance->RemoveEvent(EventTimer::kNextSpinTime);
}

void SpinWheelPopup::GetSpinWheel() {
    ServerManager::Instance->GetSpinWheelData(WhileAlive(this, &SpinWheelPopup::OnList));
}

void SpinWheelPopup::OnList(const APIResponse& reply) {
    // Later lists come without the busy indicator, which may then be up for a spin.
    if (!spinPopUp->ActiveSelf()) menu::ShowBusy(false);
    const auto wheel = operations::Read<SpinResponse>(reply);
    // A list that arrives during a turn is dropped: TurnTo still has to read its prize from
    // spinList by index.
    if (!wheel || _isSpinning) return;
    spinList = wheel->spinList;
    nextSpinTime = TimeOrNow(wheel->nextClaim.value_or(""));
    SetSpinLeft(wheel->nextClaim ? wheel->Spinleft : 1);
    spinPopUp->SetActive(true);
    SpinData();
    // The answer may come after OnDisable has removed the timer event, which must not be
    // registered again for a hidden popup.
    if (IsRunning()) ShowSpinsOrTimer();
}

void SpinWheelPopup::SpinData() {
    // Entries beyond the wedges are cut, so an index found in spinList is also valid in
    // slotSection. With fewer entries the spare wedges are hidden, yet they still count in the
    // angle of a slot.
    if (spinList.size() > slotSection.size()) spinList.resize(slotSection.size());
    for (size_t i = 0; i < slotSection.size(); ++i) {
        slotSection[i]->SetActive(i < spinList.size());
        if (i < spinList.size())
            slotSection[i]->SetSpinSlotData(spinList[i],
                                            bgTriangleSprites[i % bgTriangleSprites.size()]);
    }
}

void SpinWheelPopup::Spin() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::SpinButtonClicked);
    menu::ShowBusy(true);
    ServerManager::Instance->ClaimSpinItems(WhileAlive(this, &SpinWheelPopup::SpinDataCallBack));
}

void SpinWheelPopup::SpinDataCallBack(const APIResponse& response) {
    menu::ShowBusy(false);
    const auto answer = operations::Read<SpinClaimResponse>(response);
    // The player is told why the wheel stands; one whose answer could not be read may have been
    // paid, and the wallet is asked for again.
    if (!answer) return menu::ShowFailure(response);
    if (_isSpinning) return;
    HomeScreenIndicatorController::Refresh();

    const auto won = std::ranges::find(spinList, answer->selectedId, &SpinListResponse::_id);
    if (won == spinList.end()) {
        log::Error("The wheel has no slot {}", answer->selectedId);
        return GetSpinWheel();
    }
    // Time and count are set before the turn starts, because TurnTo ends in ShowSpinsOrTimer,
    // which reads both.
    nextSpinTime = TimeOrNow(answer->nextClaimTime);
    SetSpinLeft(spinLeft - 1);
    StartTask(TurnTo(static_cast<int>(won - spinList.begin()), answer->cardDetails));
}

Routine SpinWheelPopup::TurnTo(int spinSlotId, std::optional<CardDetails> card) {
    _isSpinning = true;
    blocker->SetActive(true);
    closeButton->SetActive(false);
    spinLeftTxt->SetActive(false);
    goSpinTimer->SetActive(false);
    ShowSpinButton(false);
    // At 288 degrees a second, 10 seconds make 2880 degrees, or eight whole turns, so only
    // StopAngle decides where the wheel rests. With eight wedges, slot 2 is centred on 90; the end
    // is then about 90 - 2880 = -2790, which is the same position as 90.
    const float end = StopAngle(spinSlotId) - kDegreesPerSecond * spinDuration;
    RoutineHandle ticking = StartRoutine(TickWhileTurning());
    co_await tween::LocalRotate(wheelCircle, {0, 0, end}, spinDuration, tween::Turn::Full)
        .Ease(Ease::OutCirc);
    // The ticking loop has no end of its own.
    ticking.Stop();
    ORVA_SoundManager::Play_Reward();

    // After the last spin the countdown shows already during the blinking; otherwise the button
    // stays away until the prize is booked.
    if (spinLeft <= 0) ShowSpinsOrTimer();
    slotSection[spinSlotId]->SetTextColor(kWinnerColor);
    co_await slotSection[spinSlotId]->Blink();

    _isSpinning = false;
    blocker->SetActive(false);
    slotSection[spinSlotId]->SetTextColor(kWhite);
    // Copied, because a new list may replace spinList from here on, before the reveal calls back.
    const SpinListResponse won = spinList[spinSlotId];
    claims::Reveal(won.rewardId.uniqueName, won.rewardAmount, card,
                   WhileAlive(this, [this, won] { UpdateUiData(won); }));
}

// A tick each time a slot passes the pointer, slowing with the wheel.
Routine SpinWheelPopup::TickWhileTurning() {
    // The lower bound of one avoids a division by zero when there are no wedges.
    const float pieceAngle = 360.0f / std::max<size_t>(slotSection.size(), 1);
    // With wedges of 45 degrees, 91 gives 2 and 89 gives 1, so passing 90 ticks. A frame that
    // passes several such marks still ticks once.
    const auto slotAtPointer = [&] {
        return static_cast<int>(std::floor(wheelCircle->LocalEulerAngles().z / pieceAngle));
    };
    for (int last = slotAtPointer();; co_await NextFrame()) {
        if (const int now = slotAtPointer(); now != last) {
            last = now;
            ORVA_SoundManager::Play_WheelTick();
        }
    }
}

float SpinWheelPopup::StopAngle(int spinSlotId) const {
    const float pieceAngle = 360.0f / slotSection.size();
    // Eight wedges are 45 degrees wide, so the leeway is 22.5 * 0.75 = 16.875 degrees to either
    // side of the centre, and 5.625 degrees stay free at each edge.
    const float leeway = pieceAngle / 2 * kStoppingShare;
    return pieceAngle * spinSlotId + Random().Range(-leeway, leeway);
}

void SpinWheelPopup::UpdateUiData(const SpinListResponse& won) {
    claims::Book(won.rewardId.uniqueName, won.rewardAmount);
    closeButton->SetActive(true);
    ShowSpinsOrTimer();
}

// Member, stored value and label change together here, so that they cannot drift apart.
void SpinWheelPopup::SetSpinLeft(int count) {
    spinLeft = count;
    platform::Prefs::SetInt(SpinWheelCount, count);
    spinLeftTxt->SetText(fmt::format("SPIN LEFT : {}", count));
}

void SpinWheelPopup::ShowSpinsOrTimer() {
    ShowSpinButton(spinLeft > 0);
    spinLeftTxt->SetActive(spinLeft > 0);
    goSpinTimer->SetActive(spinLeft <= 0);
    if (spinLeft <= 0) showNoSpinLeft();
}

void SpinWheelPopup::ShowSpinButton(bool shown) {
    // An earlier scaling still under way would pull the button towards the opposite size.
    tween::Kill(spinBtn);
    tween::Scale(spinBtn, shown ? 1.0f : 0.0f, 0.5f);
}

void SpinWheelPopup::showNoSpinLeft() {
    // Fractions of a second are dropped: 59.9 becomes 59. The full wait is captured too, since the
    // text is made from both the seconds left and the whole.
    const int wait = math::TruncateToInt((nextSpinTime - countdown::ServerNow()).TotalSeconds());
    const auto show = [this, wait](int seconds) {
        spinLeftTimerTxt->SetText(countdown::SpinText(seconds, wait));
    };
    EventTimer::instance->RegisterForTimer(EventTimer::kNextSpinTime, wait, WhileAlive(this, show),
                                           WhileAlive(this, &SpinWheelPopup::ResetSpinAfterTime));
}

// The spin is granted for show; the list that follows has the server's count.
void SpinWheelPopup::ResetSpinAfterTime() {
    // A count below zero is raised to zero first: -1 gives 1, where adding alone would give 0 and
    // bring the timer back.
    SetSpinLeft(std::max(spinLeft, 0) + 1);
    ShowSpinsOrTimer();
    GetSpinWheel();
}

}  // namespace game

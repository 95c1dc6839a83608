/*
 * Shows one bowler's row, either through a card view or, in a row without one, through a face
 * picture and two labels. The widgets are optional and skipped when unset, so one class serves
 * several layouts. The setters store a state and mirror it on screen, while a tap flips the stored
 * state and hands it to the selector, which must be set before taps arrive.
 */
#include "game/bowling_fielding/selection/bowler_selector_item.h"

#include "engine/core/text.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(BowlerSelectorItem);

// A null card leaves the previous one stored and shown.
void BowlerSelectorItem::Set_PlayerCardUi(const UserPlayerCard& userCard) {
    if (!userCard.playerCard) return log::Info("player card is null in this bowlerItem ");
    m_UserPlayerCard = userCard;
    if (card) card->Set_Data(userCard);
}

void BowlerSelectorItem::ShowPlayer(bool asBowler) {
    if (card) card->Set_Player(profile, asBowler);
    if (face) {
        const Asset<Texture> picture = GameScenePlayerCard_UiController::FaceOf(profile);
        face->SetTexture(picture);
        face->SetActive(static_cast<bool>(picture));
    }
    if (playerName) playerName->SetText(text::Upper(profile.name));
    // The label names his bowling whatever `asBowler` says; only the card view is given that
    // choice.
    if (bowlingKind) bowlingKind->SetText(BowlingKind(profile));
}

std::string BowlerSelectorItem::BowlingKind(const MatchPlayer& player) {
    using Controller = BowlingController;
    static const std::pair<std::string_view, std::string_view> kKinds[] = {
        {Controller::FAST_BOWLER, "FAST"},
        {Controller::MEDIUM_FAST_BOWLER, "MEDIUM"},
        {Controller::OFF_SPIN_BOWLER, "OFF SPIN"},
        {Controller::LEG_SPIN_BOWLER, "LEG SPIN"}};
    // The arm ends in a space to join the kind: "right" and the fast type give "RIGHT-ARM FAST",
    // and an empty style gives just "FAST". For an unlisted type the trim below takes the space
    // off again.
    const std::string arm =
        player.bowlingStyle.empty() ? "" : fmt::format("{}-ARM ", text::Upper(player.bowlingStyle));
    for (const auto& [type, name] : kKinds) {
        if (player.bowlingType == type) return fmt::format("{}{}", arm, name);
    }
    return text::Trim(arm);
}

// Marks the row without blocking it; `Enable` is what stops taps.
void BowlerSelectorItem::SetDisabled(bool value) {
    disabled = value;
    if (disabledImg) disabledImg->SetActive(value);
}

void BowlerSelectorItem::SetGrayOut(bool value) {
    grayOut = value;
    if (grayOutImg) grayOutImg->SetActive(value);
}

void BowlerSelectorItem::Enable(bool enable) {
    if (const auto control = node->Get<ui::Control>()) control->SetInteractable(enable);
}

void BowlerSelectorItem::Toggle(bool on) {
    toggled = on;
    if (const auto toggle = node->Get<ui::Toggle>()) {
        // Set silently, so that a selection made by code does not pass for a tap.
        toggle->SetOnSilently(on);
    } else if (selectedImg) {
        selectedImg->SetActive(on);
    }
}

void BowlerSelectorItem::OnClick() {
    // Logged before the check below, so a tap on a row that is not interactable counts too.
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_change_bowler);
    if (const auto control = node->Get<ui::Control>(); control && !control->Interactable()) return;
    toggled = !toggled;
    bowlerSelector->ItemSelected(this, toggled);
}

}  // namespace game

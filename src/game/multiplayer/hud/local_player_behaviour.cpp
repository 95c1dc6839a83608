/*
 * Adds the over text, a second row of double-run marks and the batting controls to the base panel.
 * Awake() relays the controls' callbacks to the public events and skips controls that are absent.
 * The overrides run the base method before they adjust their own counters and marks, because these
 * depend on what it changes. After each ball the inputs return to neutral and unlock.
 */
#include "game/multiplayer/hud/local_player_behaviour.h"

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/batting/input/highlight_joystick.h"

namespace game {
namespace {

constexpr float kToggleTiltDegrees = 4.5f;

// Reflects a rect across its parent's vertical centre line: anchors 0.1 to 0.3 become 0.7 to 0.9,
// a pivot x of 0.2 becomes 0.8 and an offset of 40 becomes -40. The anchors trade places so that
// the minimum stays the smaller, and a second call restores the rect.
void Mirror(ui::Rect& rect) {
    const Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    const Vec2 pivot = rect.Pivot(), position = rect.AnchoredPosition();
    rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect.SetPivot({1 - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});
}

}  // namespace

REGISTER(LocalPlayerBehaviour);

void LocalPlayerBehaviour::Awake() {
    InGamePlayerBehaviour::Awake();
    playerOverTxt->SetText("OVER:0.0/0");
    // The event is captured by reference and so must be a member, not a local: clicks come after
    // Awake() has returned.
    const auto relayClick = [this](const Ref<ui::Button>& button, Event<bool>& event, bool value) {
        if (button) button->onClick.Add(this, [&event, value] { event.Raise(value); });
    };
    const auto relayValue = [this](const auto& control, auto& event) {
        if (control)
            control->onValueChanged.Add(this, [&event](auto value) { event.Raise(value); });
    };
    relayClick(playerLoftBtn, OnPlayerStrikeAction, true);
    relayClick(playerStrokeBtn, OnPlayerStrikeAction, false);
    relayClick(emojiBtn, OnPlayerChatAction, true);
    relayClick(chatBtn, OnPlayerChatAction, false);
    relayValue(playerMultiplierTgl, OnPlayerSelected2xAction);
    relayValue(playerMovementSlider, OnPlayerPosChangedAction);
    relayValue(playerMuteTgl, OnOnMuteTgleChangeAction);
}

void LocalPlayerBehaviour::UpdatePlayerDetails(const std::string& playerName,
                                               const Asset<Sprite>& profilePic,
                                               const Asset<Sprite>& flagPic, int available2X,
                                               int totalOversInMatch) {
    // Set before the base call, whose ResetAfterEachOver() already draws the over text from it.
    totalOvers = totalOversInMatch;
    InGamePlayerBehaviour::UpdatePlayerDetails(playerName, profilePic, flagPic, available2X,
                                               totalOversInMatch);
    // The base call has just raised this through ResetAfterEachOver(). Back at -1, the next reset
    // opens over 0.
    overCount = -1;
    ballCount = 0;
    // Needs the available2XCount that the base call sets.
    ShowAllowance(playerSelectable2XImgArray);
    if (playerMultiplierTgl) playerMultiplierTgl->SetInteractable(available2X >= 0);
    // Set silently, so that OnOnMuteTgleChangeAction is not raised for a change the user did not
    // make.
    if (playerMuteTgl) playerMuteTgl->SetOnSilently(true);
}

void LocalPlayerBehaviour::UpdatePlayerScore(int runVal, bool isSpecialShot, bool isScoreMultiplier,
                                             bool) {
    InGamePlayerBehaviour::UpdatePlayerScore(runVal, isSpecialShot, isScoreMultiplier, true);
    // The base call has already raised used2XCount, so this is the index it hid in its own row.
    // Once all are spent the index stays 0, a mark already hidden.
    if (isScoreMultiplier) HideMark(playerSelectable2XImgArray, available2XCount - used2XCount);
    ++ballCount;
    ShowOver();
    ResetInputs();
}

void LocalPlayerBehaviour::ResetAfterEachOver() {
    InGamePlayerBehaviour::ResetAfterEachOver();
    ballCount = 0;
    ++overCount;
    ShowOver();
}

void LocalPlayerBehaviour::ResetAllData() {
    InGamePlayerBehaviour::ResetAllData();
    overCount = -1;
    ballCount = 0;
}

void LocalPlayerBehaviour::ShowOver() {
    // Overs count from 0: in a match of 2, overs 0 and 1 show numbers and over 2 reads "SUPER
    // OVER". A sixth ball shows as 0.6 until the reset turns it into 1.0.
    playerOverTxt->SetText(overCount >= totalOvers
                               ? "SUPER OVER"
                               : fmt::format("OVER:{}.{}/{}", overCount, ballCount, totalOvers));
}

void LocalPlayerBehaviour::ResetInputs() {
    // The silent setters keep this reset from being relayed as the user's input.
    if (playerMultiplierTgl) playerMultiplierTgl->SetOnSilently(false);
    if (const Ref<ui::Slider> slider = playerMovementSlider)
        slider->SetValueSilently((slider->Min() + slider->Max()) / 2);
    if (playerJoystick) playerJoystick->ResetHandle();
    ToggleInputs(true);
}

void LocalPlayerBehaviour::ToggleInputs(bool canInteract) {
    // The emoji, chat and mute controls are not in this list, so locking the batting leaves them
    // usable.
    for (const Ref<ui::Control>& control : std::initializer_list<Ref<ui::Control>>{
             playerMultiplierTgl, playerMovementSlider, playerStrokeBtn, playerLoftBtn}) {
        if (control) control->SetInteractable(canInteract);
    }
}

void LocalPlayerBehaviour::SwitchControlsPanels() {
    for (const Ref<ui::Rect>& rect : controlRects) Mirror(*rect);
    if (const Ref<Node> mark = playerMultiplierTgl2xRect) {
        const Vec3 scale = mark->LocalScale();
        // The scale is read before the flip: a negative x means the mark is about to return to
        // normal and needs no tilt.
        mark->SetLocalEulerAngles({0, 0, scale.x < 0 ? 0 : kToggleTiltDegrees});
        mark->SetLocalScale(scale * Vec3(-1, 1, 1));
    }
}

}  // namespace game

/*
 * Handles what card widgets share: the tap action, the animated row of buttons and the team state.
 * Select keeps the buttons of at most one card open per selection. Show_Buttons animates them
 * through one sequence, which is killed before each change, while HideButtons closes them at once.
 */
#include "game/cards/widgets/card_widget.h"

#include "game/cards/screen/card_screen_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

namespace {

constexpr float kButtonSeconds = 0.25f;
constexpr float kButtonTravel = 100;

}  // namespace

void CardWidget::Select(Ref<CardWidget>& selected, const Ref<CardWidget>& tapped) {
    ORVA_SoundManager::Play_CardSelected();
    // This is read before the old selection closes, because that may be the tapped card itself.
    // Tapping an open card thus closes it and leaves nothing selected.
    const bool wasOpen = tapped->buttonsOpen;
    if (selected) selected->Show_Buttons(false);
    selected = wasOpen ? nullptr : tapped;
    if (selected) selected->Show_Buttons(true);
}

void CardWidget::Set_Tap(std::function<void()> action) {
    btn_Card->onClick.RemoveAll();
    if (action) btn_Card->onClick.Add(std::move(action));
}

void CardWidget::Set_MainScreen_Manager(Ref<CardScreenManager> manager) {
    m_CardScreenManager = manager;
}

void CardWidget::Show_Buttons(bool isActive) {
    buttonsOpen = isActive;
    // A closing sequence still running would otherwise switch the buttons off after they had been
    // opened again.
    buttonMotion.Kill();
    buttonMotion = tween::NewSequence(this);
    go_Buttons->SetInteractable(isActive);
    SlideButtons(isActive);
    if (isActive) {
        go_Buttons->SetActive(true);
        go_Buttons->SetAlpha(0);
        buttonMotion.Insert(0, tween::Scale(node, 1.25f, 0.1f))
            .Insert(0.15f, tween::Scale(node, 1.1f, 0.2f));
    } else {
        buttonMotion.Insert(0, tween::Scale(node, 1.0f, kButtonSeconds));
        buttonMotion.OnComplete([this] { go_Buttons->SetActive(false); });
    }
    buttonMotion.Insert(0, tween::Fade(go_Buttons, isActive ? 1 : 0, kButtonSeconds));
}

void CardWidget::SlideButtons(bool in) {
    // The sign is the side a button comes from: btn_Info slides from x = 100 to 0, btn_Swap from
    // -100 to 0.
    const std::pair<Ref<ui::Button>, float> sides[] = {
        {btn_Info, 1}, {btn_Uprade, 1}, {btn_Swap, -1}, {btn_Select, -1}, {btn_Remove, -1}};
    for (const auto& [button, side] : sides) {
        // Buttons that are not set are skipped.
        if (!button) continue;
        const Ref<ui::Rect> rect = button->GetRect();
        const float away = side * kButtonTravel;
        if (in) rect->SetAnchoredPosition({away, rect->AnchoredPosition().y});
        buttonMotion.Insert(0, tween::AnchorMoveX(rect, in ? 0 : away, kButtonSeconds));
    }
}

void CardWidget::HideButtons() {
    buttonsOpen = false;
    buttonMotion.Kill();
    go_Buttons->SetActive(false);
    // Undoes the enlargement to 1.1 that an opened card keeps.
    node->SetLocalScale(Vec3(1));
}

void CardWidget::Set_TeamUi(bool isActive) {
    isThisTeamCard = isActive;
    // Ends a running wobble first, so that it cannot turn the card again after the reset.
    tween::Kill(node);
    node->SetLocalRotation({});
    HideButtons();
    Set_RemoveButton(false);
    Set_SwapButton(true);
}

void CardWidget::ShowTeamLabel(bool isActive) {
    img_TeamLabel->SetActive(isActive);
}

void CardWidget::Set_TeamLabel(bool isActive) {
    ShowTeamLabel(isActive);
    // A card marked as in the team can be neither swapped in nor selected again.
    btn_Swap->SetInteractable(!isActive);
    btn_Select->SetInteractable(!isActive);
}

void CardWidget::Set_RemoveButton(bool isActive) {
    btn_Remove->SetActive(isActive);
}

void CardWidget::Set_SwapButton(bool isActive) {
    btn_Swap->SetActive(isActive);
    // Swap and select are alternatives, so exactly one of them is visible.
    btn_Select->SetActive(!isActive);
}

}  // namespace game

/*
 * Runs the grid that the card panels share. A panel calls `Reset_Ui`, then `WidgetAt` for each
 * card, and fills in the widget it gets. Widgets belong to positions and not to cards.
 */
#include "game/cards/screen/panels/base_card_screen_panel.h"

#include "game/cards/screen/card_screen_ui_controller.h"

namespace game {

const CurrentFillter& BaseCardScreenPanel::Filter() {
    return CardScreen_UIController::instance->selectedFillter;
}

void BaseCardScreenPanel::Reset_Ui(int cardCount) {
    if (selectedCard) selectedCard->Show_Buttons(false);
    selectedCard = nullptr;
    for (int i = cardCount; i < std::ssize(m_UICards); ++i) m_UICards[i]->SetActive(false);
    scrollView->StopMovement();
    scrollView->content->SetAnchoredPosition({});
}

void BaseCardScreenPanel::Release() {
    for (const Ref<CardWidget>& widget : m_UICards) {
        if (widget) Destroy(widget->node);
    }
    m_UICards.clear();
}

Ref<CardWidget> BaseCardScreenPanel::WidgetAt(int index) {
    // Fills up to the index: with 2 widgets made, index 4 adds three.
    while (std::ssize(m_UICards) <= index)
        m_UICards.push_back(Instantiate(cardTemplate, scrollView->content));
    const Ref<CardWidget> widget = m_UICards[index];
    widget->SetActive(true);
    widget->Set_MainScreen_Manager(m_cardScreenManager);
    widget->Set_CardUiIndex(index);
    // Captures the position, so the tap still fits when the widget shows another card.
    widget->Set_Tap(WhileAlive(this, [this, index] { OnClick_Card(index); }));
    return widget;
}

void BaseCardScreenPanel::OfferToTeam(CardWidget& widget, bool isInTeam, bool offersSwap) {
    widget.Set_TeamUi(isInTeam);
    widget.Set_TeamLabel(isInTeam);
    widget.Set_SwapButton(offersSwap);
}

void BaseCardScreenPanel::OnClick_Card(int index) {
    CardWidget::Select(selectedCard, m_UICards.at(index));
}

}  // namespace game

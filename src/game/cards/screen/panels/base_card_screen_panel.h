#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_view.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/widgets/card_widget.h"

namespace game {

/// A grid of cards, of which at most one has its buttons open. Its widgets are made when they are
/// first needed, and then reused.
class BaseCardScreenPanel : public Behaviour {
public:
    void Show_Panel(bool isActive) { SetActive(isActive); }
    /// Clears the selection, and hides all widgets but the first `cardCount`.
    void Reset_Ui(int cardCount);
    /// Destroys the widgets.
    void Release();
    /// A tap on the selected card deselects it.
    void OnClick_Card(int index);

protected:
    /// The widget at that position, shown, with a tap that selects it.
    Ref<CardWidget> WidgetAt(int index);
    /// Marks a listed card as in the team or not, and offers "swap" or else "select".
    static void OfferToTeam(CardWidget& widget, bool isInTeam, bool offersSwap);
    static const CurrentFillter& Filter();

    Ref<CardScreenManager> m_cardScreenManager;
    std::vector<Ref<CardWidget>> m_UICards;

private:
    Ref<ui::ScrollView> scrollView;
    Ref<CardWidget> cardTemplate;
    Ref<CardWidget> selectedCard;

    REFLECT(BaseCardScreenPanel, m_cardScreenManager, scrollView, cardTemplate);
};

}  // namespace game

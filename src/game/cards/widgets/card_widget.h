#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

class CardScreenManager;

/// What the player, bat and shot cards share: a tap, and buttons that slide in over the card.
class CardWidget : public Behaviour {
public:
    /// Moves the selection to the tapped card, or clears it if that is the selected one.
    static void Select(Ref<CardWidget>& selected, const Ref<CardWidget>& tapped);

    /// Replaces what a tap does; it may be empty.
    void Set_Tap(std::function<void()> action);
    void Set_TapInteractable(bool value) { btn_Card->SetInteractable(value); }
    /// Opens or closes the buttons, with a pop of the whole card.
    void Show_Buttons(bool isActive);
    bool Is_ButtonsActiveCurrentlluy() const { return buttonsOpen; }

    /// Also puts the card at rest, offering a swap and no removal.
    void Set_TeamUi(bool isActive);
    /// A card that is in the team can't be put there again.
    void Set_TeamLabel(bool isActive);
    void Set_RemoveButton(bool isActive);
    /// Offers "swap", or else "select".
    void Set_SwapButton(bool isActive);

    void Set_MainScreen_Manager(Ref<CardScreenManager> manager);
    void Set_CardUiIndex(int index) { cardIndex = index; }
    int Get_CardUiIndex() const { return cardIndex; }
    bool Get_IsThisTeamPlayer() const { return isThisTeamCard; }
    Ref<ui::Rect> Get_RectTransform() const { return ui::Rect::Of(node); }

protected:
    /// Closes the buttons without motion.
    void HideButtons();
    void ShowTeamLabel(bool isActive);

    Ref<CardScreenManager> m_CardScreenManager;
    /// The place in the team, or the position in a list.
    int cardIndex = 0;
    bool isThisTeamCard = false;
    OptionalRef<ui::Button> btn_Info, btn_Uprade;

private:
    void SlideButtons(bool in);

    Ref<ui::Button> btn_Card;
    Ref<ui::Group> go_Buttons;
    OptionalRef<ui::Button> btn_Swap, btn_Select, btn_Remove;
    OptionalRef<Node> img_TeamLabel;
    bool buttonsOpen = false;
    tween::Sequence buttonMotion;

    REFLECT(CardWidget, btn_Card, go_Buttons, btn_Info, btn_Uprade, btn_Swap, btn_Select,
            btn_Remove, img_TeamLabel);
};

}  // namespace game

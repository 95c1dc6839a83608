/*
 * Shows a message, replays its animation and hides it again after showTime seconds.
 */
#include "game/presentation/overlays/pop_up.h"

namespace game {

REGISTER(PopUp);

void PopUp::Show(std::string message) {
    SetActive(true);
    msg->SetText(std::move(message));
    animator->PlayFrom(showAnimStr);
    // A Hide still pending from an earlier message would cut this one short.
    CancelInvoke("Hide");
    Invoke("Hide", showTime);
}

}  // namespace game

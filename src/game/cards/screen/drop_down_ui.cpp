/*
 * Shows either a tab's button or its open options, and ticks the chosen one.
 */
#include "game/cards/screen/drop_down_ui.h"

namespace game {

void DropDownUI::Set_FillterOption(bool open) {
    go_OptionsRect->SetActive(open);
    // Has to follow the line above, since the button stays hidden while the options are active.
    Set_ButtonVisiblity(true);
}

void DropDownUI::Set_TickMarks(int selecteIndex) {
    for (int i = 0; i < std::ssize(tickMarks); ++i) tickMarks[i]->SetActive(i == selecteIndex);
}

void DropDownUI::Reset() {
    Set_FillterOption(false);
    Set_TickMarks(-1);
}

void DropDownUI::Set_ButtonVisiblity(bool visible) {
    if (btn_Fillter) btn_Fillter->SetActive(visible && !go_OptionsRect->ActiveSelf());
}

}  // namespace game

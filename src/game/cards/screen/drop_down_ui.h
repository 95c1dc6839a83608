#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

/// A tab of the card lists: its button while it is closed, and its filter options while it is open.
struct DropDownUI {
    /// Unset for options that show as part of another tab's.
    Ref<ui::Button> btn_Fillter;
    Ref<Node> go_OptionsRect;
    /// One to an option.
    std::vector<Ref<Node>> tickMarks;

    void Set_FillterOption(bool open);
    /// Any index without an option clears them all.
    void Set_TickMarks(int selecteIndex);
    void Reset();
    void Set_ButtonVisiblity(bool visible);

    REFLECT(DropDownUI, btn_Fillter, go_OptionsRect, tickMarks);
};

}  // namespace game

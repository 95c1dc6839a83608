#pragma once

#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class StringUtils {
public:
    /// Counts the label's number up, or down.
    static tween::Tween CountToValue(const Ref<ui::Label>& label, int from, int to, float duration,
                                     tween::Tween::Callback callback = {},
                                     Ease ease = Ease::Linear);
};

}  // namespace game

#include "game/foundation/util/string_utils.h"

#include "engine/ui/label.h"

namespace game {

tween::Tween StringUtils::CountToValue(const Ref<ui::Label>& label, int from, int to,
                                       float duration, tween::Tween::Callback callback, Ease ease) {
    // The share is tweened, not the number: a float can't hold every large int.
    const auto show = [=](float share) {
        label->SetText(std::to_string(math::RoundToInt(std::lerp(from, to, share))));
    };
    return tween::Number(label, 0, 1, duration, show).Ease(ease).OnComplete(std::move(callback));
}

}  // namespace game

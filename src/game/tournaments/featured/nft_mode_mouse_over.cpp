#include "game/tournaments/featured/nft_mode_mouse_over.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace game {

REGISTER(NftMode_MouseOver);

void NftMode_MouseOver::Update() {
    if (std::exchange(lastPointer, input::PointerPosition()) == input::PointerPosition()) return;
    const Ref<Node> under = ui::ElementAt(lastPointer);
    const auto found = std::ranges::find_if(
        buttons, [&](const Ref<Node>& button) { return under && under->IsInside(*button); });
    Hover(found == buttons.end() ? nullptr : *found);
}

void NftMode_MouseOver::OnDisable() {
    Hover(nullptr);
}

void NftMode_MouseOver::Hover(const Ref<Node>& button) {
    constexpr float kSeconds = 0.12f;
    if (button == hovered) return;
    if (hovered) tween::Scale(hovered, 1.0f, kSeconds);
    hovered = button;
    if (hovered) tween::Scale(hovered, hoverScale, kSeconds);
}

}  // namespace game

/*
 * Free helpers that set or animate alpha, position, scale and rotation. The setters act at once,
 * while the fades start tweens that run on after the call. Only the sequence builders hand back
 * what they started, so that the caller can extend or stop it.
 */
#include "game/home/motion/staging.h"

namespace game::staging {

void SetAlpha(const Graphics& graphics, float alpha) {
    for (const Ref<ui::Graphic>& graphic : graphics) graphic->SetAlpha(alpha);
}

void Fade(const Graphics& graphics, float alpha, float seconds) {
    for (const Ref<ui::Graphic>& graphic : graphics) tween::Fade(graphic, alpha, seconds);
}

tween::Sequence FadeThrough(const Ref<ui::Graphic>& graphic, float first, float inSeconds,
                            float holdSeconds, float last, float outSeconds) {
    // The steps run one after another: 0.2 in, 1 held and 0.3 out last 1.5 seconds in all.
    return tween::NewSequence(graphic)
        .Append(tween::Fade(graphic, first, inSeconds))
        .AppendInterval(holdSeconds)
        .Append(tween::Fade(graphic, last, outSeconds));
}

tween::Sequence Flash(const Ref<ui::Graphic>& graphic, float inSeconds, float holdSeconds,
                      float outSeconds, float peak) {
    return FadeThrough(graphic, peak, inSeconds, holdSeconds, 0, outSeconds);
}

void SetX(const Ref<ui::Rect>& rect, float x) {
    // The other coordinate is read back and written unchanged, since the position is set as a
    // whole.
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void SetY(const Ref<ui::Rect>& rect, float y) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetScaleX(NodeOf node, float x) {
    node->SetLocalScale({x, node->LocalScale().y, node->LocalScale().z});
}

void SetScaleY(NodeOf node, float y) {
    node->SetLocalScale({node->LocalScale().x, y, node->LocalScale().z});
}

void SetTurn(NodeOf node, float degrees) {
    // Replaces all three angles, so a tilt about x or y is lost.
    node->SetLocalEulerAngles({0, 0, degrees});
}

void Restart(NodeOf node) {
    // Hiding must come first, because an active node has to go inactive before it can be enabled
    // again. A node that was hidden ends up shown.
    node->SetActive(false);
    node->SetActive(true);
}

}  // namespace game::staging

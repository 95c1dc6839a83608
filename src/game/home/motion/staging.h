#pragma once

// Small steps that the scripted presentations share.

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace game::staging {

using Graphics = std::vector<Ref<ui::Graphic>>;

void SetAlpha(const Graphics& graphics, float alpha);
void Fade(const Graphics& graphics, float alpha, float seconds);
/// Fades to `first`, stays, and fades to `last`.
tween::Sequence FadeThrough(const Ref<ui::Graphic>& graphic, float first, float inSeconds,
                            float holdSeconds, float last, float outSeconds);
/// Fades in to `peak`, stays, and fades out.
tween::Sequence Flash(const Ref<ui::Graphic>& graphic, float inSeconds, float holdSeconds,
                      float outSeconds, float peak = 1);

// One axis of the anchored position, or of the scale.
void SetX(const Ref<ui::Rect>& rect, float x);
void SetY(const Ref<ui::Rect>& rect, float y);
void SetScaleX(NodeOf node, float x);
void SetScaleY(NodeOf node, float y);
/// Degrees anticlockwise in the plane of the screen.
void SetTurn(NodeOf node, float degrees);
/// Hides and shows it, so that whatever it plays when enabled starts over.
void Restart(NodeOf node);

}  // namespace game::staging

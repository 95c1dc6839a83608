/*
 * Anchors the widget to the safe area as fractions of the screen, with no offsets, and changes the
 * rect only when those fractions do.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/screen.h"

namespace engine::ui {

REGISTER(SafeArea);

void SafeArea::Update() {
    const Vec2 min = Screen::SafeArea().min / Screen::Size(),
               max = Screen::SafeArea().max / Screen::Size();
    const Ref<Rect> rect = GetRect();
    if (rect->AnchorMin() == min && rect->AnchorMax() == max) return;
    rect->SetAnchors(min, max);
    rect->SetOffsets({}, {});
}

}  // namespace engine::ui

/*
 * Small helpers for the lobby's panels: an opening zoom, emptying a list and writing a server time
 * in local time.
 */
#include "game/tournaments/lobby/panel_parts.h"

#include "engine/core/date_time.h"
#include "engine/scene/objects.h"
#include "engine/tween/tween.h"

namespace game {

void ZoomIn(NodeOf panel) {
    constexpr float kSeconds = 0.5f;
    // A zoom still running from an earlier opening would fight the new one over the scale.
    tween::Kill(panel);
    panel->SetLocalScale(Vec3(0));
    tween::Scale(panel, 1.0f, kSeconds);
}

// Works from the last child down, so the first `kept` are never touched. Each destruction must
// lower ChildCount at once, or the loop would not end.
void ClearRows(NodeOf list, int kept) {
    while (list->ChildCount() > kept) DestroyNow(list->Child(list->ChildCount() - 1));
}

std::string LocalTimeText(std::string_view time, std::string_view pattern) {
    const auto moment = DateTime::Parse(time);
    return moment ? moment->ToLocal().Format(pattern) : "";
}

}  // namespace game

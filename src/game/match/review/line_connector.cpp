/*
 * Redraws the answer lines each frame from the markers' current place on screen. A line is live
 * while its pointer is set, and disabling the component clears the pointers.
 */
#include "game/match/review/line_connector.h"

namespace game {

REGISTER(LineConnector);

namespace {

/// How far in front of the lens the lines are drawn.
constexpr float kDepth = 10;

}  // namespace

void LineConnector::Enable(bool enable) {
    SetEnabled(enable);
}

void LineConnector::OnDisable() {
    for (Line& line : lines) {
        line.pointer = nullptr;
        // Unlike LateUpdate, this accepts a line whose dot or renderer is not set.
        if (line.dot) line.dot->SetActive(false);
        if (line.renderer) line.renderer->points.clear();
    }
}

// Runs late so that the lines follow the camera's movement in the same frame.
void LineConnector::LateUpdate() {
    for (const Line& line : lines) {
        if (!line.pointer) continue;
        line.dot->SetActive(true);
        line.dot->SetPosition({Vec2(camera->WorldToScreenPoint(line.pointer->Position())), 0});
        line.renderer->points.clear();
        // The corners are canvas positions, so they are turned back into world points, at one
        // depth to keep the line flat to the lens.
        for (const Ref<Node>& corner : {line.dot, line.mid, line.begin})
            line.renderer->points.push_back(
                camera->ScreenToWorldPoint({Vec2(corner->Position()), kDepth}));
    }
}

}  // namespace game

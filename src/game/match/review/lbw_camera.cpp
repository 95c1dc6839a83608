/*
 * Separates choosing a view from moving to it: SetView only stores the goal, and Update carries
 * the camera there frame by frame. Answers go to the line connector for the line and to the panel
 * for the word.
 */
#include "game/match/review/lbw_camera.h"

#include "game/match/review/lbwui.h"
#include "game/match/review/line_connector.h"

namespace game {

REGISTER(LBWCamera);

namespace {

constexpr float kGlideRate = 10;

}  // namespace

void LBWCamera::Enable(bool enable) {
    lbwUI->Enable(enable);
    // Hides the rows left over from an earlier review.
    if (enable) lbwUI->Reset();
    SetActive(enable);
}

void LBWCamera::SetView(Ref<Node> from, Ref<Node> lookAt, float fov, bool showLines) {
    camPosition = from;
    target = lookAt;
    cameraFOV = fov;
    // Hiding the lines also makes the connector forget its pointers, so they do not return when it
    // is enabled again.
    lineConnector->Enable(showLines);
}

void LBWCamera::ShowAnswer(LBWQuestion question, Ref<Node> pointer, bool isInLine) {
    lineConnector->Enable(true);
    lineConnector->SetPosition(question, pointer);
    lbwUI->ShowInLine(question, isInLine);
}

void LBWCamera::Update() {
    if (!camPosition) return;
    // Each frame covers a share of the remaining gap: a fifth of it for a frame of 0.02 seconds.
    // The position eases in this way, while direction and field of view change at once.
    node->SetPosition(
        math::Lerp(node->Position(), camPosition->Position(), Time::Delta() * kGlideRate));
    node->LookAt(target->Position(), camPosition->Up());
    camera->fieldOfView = cameraFOV;
}

}  // namespace game

#include "game/legacy/net_practice/net_practice_keys.h"

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "game/batting/input/swipe_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/field_setting/fielder_marker.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_field.h"

namespace game {

REGISTER(NetPracticeKeys);

Vec2 NetPracticeKeys::Aim() {
    Vec2 aim;
    if (input::KeyHeld("LeftArrow")) aim.x -= 1;
    if (input::KeyHeld("RightArrow")) aim.x += 1;
    if (input::KeyHeld("UpArrow")) aim.y += 1;
    if (input::KeyHeld("DownArrow")) aim.y -= 1;
    return aim == Vec2() ? input::PadStick(input::Stick::Left) : aim;
}

Vec3 NetPracticeKeys::Carry(Vec3 from, Vec2 aim, float distance, float limit) {
    const float length = math::Length(aim);
    if (length > 1) aim /= length;
    // The radar looks straight down with +z up the screen and +x to its right.
    Vec3 to = from + Vec3(aim.x, 0, aim.y) * distance;
    const float out = math::Length(Vec2(to.x, to.z));
    if (out > limit) {
        to.x *= limit / out;
        to.z *= limit / out;
    }
    return to;
}

void NetPracticeKeys::SetField(Vec2 aim) {
    if (held && !held->IsDragging()) held = nullptr;
    const auto& markers = field->Markers();
    if (!markers.empty() && (input::KeyPressed(kPickKey) || input::KeyPressed(kPickPadButton))) {
        if (held) held->PutBackByKeys();
        held = markers[nextMarker++ % markers.size()];
        held->PressByKeys();
    }
    if (!held) return;
    if (aim != Vec2()) {
        const Vec3 from = held->MainMarker()->Position();
        held->MoveByKeys(Carry(from, aim, markerSpeed * Time::RealDelta(), carryLimit) - from);
    }
    if (input::KeyPressed(kPlayKey) || input::KeyPressed(kDropPadButton)) {
        held->ReleaseByKeys();
        held = nullptr;
    }
}

void NetPracticeKeys::Update() {
    const bool play = input::KeyPressed(kPlayKey) || input::KeyPressed(kPlayPadButton);
    const Vec2 aim = Aim();
    if (field && field->IsRadarOpen()) return SetField(aim);
    if (held) {
        held->ReleaseByKeys();
        held = nullptr;
    }
    const bool choosing = pitchIndicator->IsChoosing();
    if (pitchPad->ActiveSelf() != choosing) pitchPad->SetActive(choosing);
    if (choosing) {
        // The bowler's end camera looks towards +z: right on the screen is +x.
        if (aim != Vec2()) pitchIndicator->Nudge(Vec3(aim.x, 0, aim.y) * spotSpeed * Time::Delta());
        if (play) pitchIndicator->Confirm();
        return;
    }
    // Straight back past the bowler without a direction.
    if (play)
        battingController->PlayShot(SwipeController::AngleOf(aim == Vec2() ? Vec2(0, 1) : aim));
}

}  // namespace game

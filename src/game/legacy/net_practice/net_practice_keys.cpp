/*
 * Turns key and gamepad state into net practice actions once a frame. `Update` takes one of three
 * paths: with the radar open it hands over to `SetField`, while a bowling spot is being chosen it
 * nudges or confirms the spot, and otherwise a press plays a shot. `SetField` moves the held
 * marker by what `Carry` and `Settle` work out, and those two only compute positions. `held` lives
 * across frames, so a marker still in hand when the radar closes is released by `Update`.
 */
#include "game/legacy/net_practice/net_practice_keys.h"

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/key_finger.h"
#include "engine/ui/label.h"
#include "game/batting/input/swipe_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/field_setting/fielder_marker.h"
#include "game/bowling_fielding/field_setting/fielding_position.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_field.h"

namespace game {

namespace {

/// A place with another fielder this near is his.
constexpr float kTakenRange = 40;

}  // namespace

REGISTER(NetPracticeKeys);

namespace {

/// The arrows as a direction, y up, each read as `state` reads a key.
Vec2 Arrows(bool (*state)(std::string_view)) {
    // Opposite keys cancel out, and a diagonal such as (1, 1) is left about 1.41 long.
    Vec2 arrows;
    if (state("LeftArrow")) arrows.x -= 1;
    if (state("RightArrow")) arrows.x += 1;
    if (state("UpArrow")) arrows.y += 1;
    if (state("DownArrow")) arrows.y -= 1;
    return arrows;
}

}  // namespace

Vec2 NetPracticeKeys::Aim() {
    const Vec2 aim = Arrows(input::KeyHeld);
    // The arrows win over the stick, which is read only when they add up to zero, as with left and
    // right held together.
    return aim == Vec2() ? input::PadStick(input::Stick::Left) : aim;
}

Vec2 NetPracticeKeys::PressedArrows() {
    return Arrows(input::KeyPressed);
}

Vec3 NetPracticeKeys::Carry(Vec3 from, Vec2 aim, float distance, float limit) {
    const float length = math::Length(aim);
    // Shortened but never lengthened, so a half-tilted stick still carries the marker at half
    // speed.
    if (length > 1) aim /= length;
    // The radar looks straight down with +z up the screen and +x to its right.
    Vec3 to = from + Vec3(aim.x, 0, aim.y) * distance;
    const float out = math::Length(Vec2(to.x, to.z));
    // Both axes shrink by the same factor, which keeps the bearing: with a limit of 650, (600,
    // 800) is 1000 out and becomes (390, 520).
    if (out > limit) {
        to.x *= limit / out;
        to.z *= limit / out;
    }
    return to;
}

Vec3 NetPracticeKeys::Settle(Vec3 from, const std::vector<Vec3>& places, float distance,
                             float range) {
    const Vec2 at(from.x, from.z);
    std::optional<Vec2> nearest;
    for (const Vec3& place : places) {
        const Vec2 flat(place.x, place.z);
        if (!nearest || math::Length(flat - at) < math::Length(*nearest - at)) nearest = flat;
    }
    if (!nearest) return from;
    const Vec2 way = *nearest - at;
    const float length = math::Length(way);
    if (length > range) return from;
    // The last step lands exactly on the place instead of overshooting it, and a marker already
    // there never reaches the division by a zero length.
    const Vec2 to = length <= distance ? *nearest : at + way * (distance / length);
    return {to.x, from.y, to.y};
}

// Needs `held` and `field` to be set; `SetField` calls it only with a marker in hand.
std::vector<Vec3> NetPracticeKeys::FreePlaces() const {
    std::vector<Vec3> places;
    for (const Ref<FieldingPosition>& place : held->GetAllFieldingPositions()) {
        const Vec3 point = place->node->Position();
        const bool taken = std::ranges::any_of(field->Markers(), [&](const auto& marker) {
            const Vec3 other = marker->GetFielder()->node->Position();
            // The carried marker's own fielder does not count, or the place he stands on would be
            // refused to him.
            return marker != held &&
                   math::Length(Vec2(other.x - point.x, other.z - point.z)) < kTakenRange;
        });
        if (!taken) places.push_back(point);
    }
    return places;
}

void NetPracticeKeys::SetField(Vec2 aim) {
    // A drag can end without these keys; the marker is then forgotten, so that no later move or
    // release goes to it.
    if (held && !held->IsDragging()) held = nullptr;
    const auto& markers = field->Markers();
    if (!markers.empty() && (input::KeyPressed(kPickKey) || input::KeyPressed(kPickPadButton))) {
        if (held) held->PutBackByKeys();
        // Goes round the list: with 9 markers the tenth pick is the first again. The count is kept
        // when the radar closes.
        held = markers[nextMarker++ % markers.size()];
        held->PressByKeys();
    }
    if (!held) return;
    const Vec3 from = held->MainMarker()->Position();
    if (aim != Vec2()) {
        // `MoveByKeys` is given an offset, hence the subtraction of `from`.
        held->MoveByKeys(Carry(from, aim, markerSpeed * Time::RealDelta(), carryLimit) - from);
    } else {
        held->MoveByKeys(Settle(from, FreePlaces(), settleSpeed * Time::RealDelta(), settleRange) -
                         from);
    }
    if (input::KeyPressed(kPlayKey) || input::KeyPressed(kDropPadButton)) {
        held->ReleaseByKeys();
        held = nullptr;
    }
}

void NetPracticeKeys::OnEnable() {
    // Looked up at each enabling, so a binding changed in between is taken up at the next one.
    boundStroke = ui::KeyFinger::BoundKey(strokeSetting, strokeKey);
    boundLoft = ui::KeyFinger::BoundKey(loftSetting, loftKey);
    if (battingHint) {
        battingHint->SetText(
            fmt::format("Swipe to play · or aim with the arrows<br>{} to play · {} to loft",
                        ui::KeyFinger::Caption(boundStroke), ui::KeyFinger::Caption(boundLoft)));
    }
}

void NetPracticeKeys::Update() {
    const bool stroke = input::KeyPressed(boundStroke) || input::KeyPressed(kPlayPadButton);
    const bool loft = input::KeyPressed(boundLoft) || input::KeyPressed(kLoftPadButton);
    const bool take = stroke || input::KeyPressed(kPlayKey);
    const Vec2 aim = Aim();
    if (field && field->IsRadarOpen()) return SetField(aim);
    if (held) {
        held->ReleaseByKeys();
        held = nullptr;
    }
    const bool choosing = pitchIndicator->IsChoosing();
    if (pitchPad->ActiveSelf() != choosing) pitchPad->SetActive(choosing);
    if (choosing) {
        // Up the screen is down the pitch. The spot goes as far on the screen for a press along
        // the pitch as across it, however the view foreshortens the pitch.
        const float height = static_cast<float>(Screen::Height());
        // On a screen 1080 high, the default speed gives 324 pixels a second and each press adds
        // 10.8 at once.
        Vec2 pixels = aim * spotSpeed * height * Time::Delta();
        pixels += PressedArrows() * spotStep * height;
        if (pixels != Vec2()) pitchIndicator->NudgeOnScreen(pixels);
        // Confirmed after the nudge, so this frame's movement is part of the spot. The return
        // below keeps the same press from also playing a shot.
        if (take) pitchIndicator->Confirm();
        return;
    }
    // Straight back past the bowler without a direction.
    if (stroke || loft) {
        // A stroke wins when both are pressed in one frame.
        battingController->PlayShotByKey(SwipeController::AngleOf(aim == Vec2() ? Vec2(0, 1) : aim),
                                         loft && !stroke);
    }
}

}  // namespace game

/*
 * Lets the user pick up a fielder's marker, by pointer or by keys, and drop it on another fielding
 * position. A press switches the zone colliders on, and while the marker is held the trigger
 * callbacks turn zone crossings into flags, colours and notices. Release reads those flags: a
 * blocked drop leaves the fielder where he is, while an accepted one moves him to the nearest
 * position in range and records a crossing of the ring. Either way the main marker returns over
 * the fielder and the zones go off. Initialize must run before Update, which reads the fielder.
 */
#include "game/bowling_fielding/field_setting/fielder_marker.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/field_setting/fielding_position.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/foundation/util/utility.h"

namespace game {

namespace {

constexpr float kRayLength = 5000;

}  // namespace

REGISTER(FielderMarker);

std::string FielderMarker::MinimumOutFieldText(int minOutField) {
    return fmt::format("MINNIMUM {} FIELDERS SHOULD BE OUTSIDE THE RING", minOutField);
}

// The fewest inside is what remains when the outfield is full: a total of 9 with at most 5 outside
// would ask for 4.
std::string FielderMarker::MinimumInFieldText(int maxOutField) {
    return fmt::format("MINNIMUM {} FIELDERS SHOULD BE INSIDE THE RING",
                       TOTAL_SELECTABLE_FIELDERS - maxOutField);
}

// On a tie the earlier point wins, and a drop exactly at the range limit already counts as too
// far.
std::optional<size_t> FielderMarker::NearestSnap(const std::vector<Vec3>& points, Vec3 drop) {
    if (points.empty()) return std::nullopt;
    size_t nearest = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (math::SquaredLength(points[i] - drop) < math::SquaredLength(points[nearest] - drop))
            nearest = i;
    }
    if (math::SquaredLength(points[nearest] - drop) >= SNAP_SQR_RANGE) return std::nullopt;
    return nearest;
}

void FielderMarker::Initialize(Ref<Camera> radarCamera, float size, Ref<Fielder> value,
                               Ref<Node> location, bool isLeftHandBatsman) {
    manualFielderLocation = location;
    camera = radarCamera;
    fielder = value;
    SetSize(size);
    // Needs the fielder assigned above, because it moves the parent node to his position.
    SetFielder();
    RearrangeColliders(isLeftHandBatsman);
}

void FielderMarker::SetSize(float size) {
    mainMarker->SetLocalScale(Vec3(size));
    fielderMarker->SetLocalScale(Vec3(size));
    if (const Ref<SphereCollider> sphere = mainMarkerCollider->node->Get<SphereCollider>())
        sphere->radius = MAIN_COLLIDER_RADIUS;
}

void FielderMarker::SetFielder() {
    // The parent moves first, so that the local positions set next place both markers above the
    // fielder.
    node->Parent()->SetPosition(fielder->node->Position());
    mainMarker->SetLocalPosition({0, MARKER_HEIGHT, 0});
    fielderMarker->SetLocalPosition({0, MARKER_HEIGHT, 0});
    DrawLine();
}

void FielderMarker::RearrangeColliders(bool isLeftHandBatsman) {
    const Ref<Node> place =
        isLeftHandBatsman ? leftSideSquareLeftUmpirePos : rightSideSquareLeftUmpirePos;
    behindSquareLegUmpireCollider->node->SetPosition(place->Position());
    behindSquareLegUmpireCollider->node->SetRotation(place->Rotation());
}

void FielderMarker::Enable(bool enable) {
    // Clears a colour left over from a drag, on hiding as well as on showing.
    TurnWhite();
    node->Parent()->SetActive(enable);
}

void FielderMarker::Colour(Color color) {
    mainMarkerSprite->color = fielderMarkerSprite->color = color;
    lineRenderer->startColor = lineRenderer->endColor = color;
}

void FielderMarker::TurnWhite() {
    Colour(white);
}
void FielderMarker::TurnGreen() {
    Colour(green);
}
void FielderMarker::TurnRed() {
    Colour(red);
}

// Switched on by a press and off by EndDrag, so the zones respond to a marker that is being held.
void FielderMarker::EnableColliders(bool enable) {
    for (const Ref<Collider>& zone :
         {groundLimitsCollider, innerRingCollider, pitchLineCollider, behindKeeperCollider,
          behindBowlerCollider, behindSquareLegUmpireCollider})
        zone->SetEnabled(enable);
}

void FielderMarker::ShowNotofication(const std::string& text) {
    notificationText->SetText(text);
    // Starting from the beginning makes a new notice play its entrance even while an earlier one
    // is showing.
    notificationAnimator->PlayFrom(showNotificationAnimationStr, 0);
}

void FielderMarker::HideNotification() {
    notificationAnimator->Play(hideNotificationAnimationStr);
}

void FielderMarker::ShowMinimumOutFieldNotification() {
    ShowNotofication(MinimumOutFieldText(fieldingProfileSelector->MinOutField()));
}
void FielderMarker::ShowMinimumInFieldNotification() {
    ShowNotofication(MinimumInFieldText(fieldingProfileSelector->MaxOutField()));
}
void FielderMarker::ShowFielderOutsideBoundaryNotification() {
    ShowNotofication(OUTSIDE_BOUNDARY_TEXT);
}
void FielderMarker::ShowFielderInsidePitchNotification() {
    ShowNotofication(INSIDE_PITCH_TEXT);
}
void FielderMarker::ShowFielderBehindBowlerNotification() {
    ShowNotofication(RESTRICTED_ZONE_TEXT);
}
void FielderMarker::ShowFielderBehindSquareLegUmpireNotification() {
    ShowNotofication(BEHIND_UMPIRE_TEXT);
}
void FielderMarker::ShowFielderTooCloseNotification() {
    ShowNotofication(TOO_CLOSE_TEXT);
}
void FielderMarker::ShowFielderBehindKeeperNotification() {
    ShowNotofication(RESTRICTED_ZONE_TEXT);
}

bool FielderMarker::CanInfielderLeave() const {
    // The comparison is strict because leaving adds one to the outfield: with a maximum of 5 he
    // may go while 4 are out, but not when 5 are.
    return fieldingProfileSelector->TotalOutfielders() < fieldingProfileSelector->MaxOutField();
}

bool FielderMarker::CanOutfielderLeave() const {
    // Coming in takes one from the outfield: with a minimum of 4, one of 5 may come in, but one of
    // 4 may not.
    return fieldingProfileSelector->MinOutField() < fieldingProfileSelector->TotalOutfielders();
}

bool FielderMarker::IsInFielder() const {
    return fielder->isInField;
}

bool FielderMarker::IsDropBlocked() const {
    return outOfBoundary || InFieldMinimumBroken() || OutFieldMinimumBroken() || insidePitchLine ||
           behindBowler || behindSquareLegUmpire;
}

std::optional<Vec3> FielderMarker::GroundHit(Vec2 screenPoint) const {
    const auto hit =
        physics::Raycast(camera->ScreenPointToRay(screenPoint), kRayLength, groundLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void FielderMarker::Update() {
    // A drag by keys shuts the pointer out altogether. For a pointer drag the release is tested
    // before the move, so the frame that lets go does not shift the marker once more.
    if (!byKeys && input::PointerPressed()) Press(input::PointerPosition());
    if (byKeys) {
        // Moved by `MoveByKeys`.
    } else if (clicked && input::PointerReleased()) {
        Release();
    } else if (clicked) {
        Drag(input::PointerPosition());
    }
    // This marker stays with the fielder himself while the main one is dragged, and the line joins
    // the two.
    fielderMarker->SetPosition(GroundLocation(fielder->node->Position()));
    DrawLine();
}

void FielderMarker::Press(Vec2 screenPoint) {
    if (!camera || clicked) return;
    const auto hit =
        physics::Raycast(camera->ScreenPointToRay(screenPoint), kRayLength, fielderMarkLayer);
    // Markers of other fielders can lie on the same layer, so only a hit on this marker's own
    // collider starts a drag.
    if (!hit || hit->collider != mainMarkerCollider) return;
    TurnGreen();
    fieldingProfileSelector->FielderBeingDragged();
    EnableColliders(true);
    clicked = true;
    if (const auto ground = GroundHit(screenPoint)) {
        const Vec3 marker = mainMarker->Position();
        // Remembers where the marker was grabbed so that it does not jump to the pointer. With the
        // marker at x 12 and the ground hit at x 10 the offset is 2, and Drag puts the marker at
        // 32 when the pointer reaches 30.
        clickDiff = {marker.x - ground->x, MARKER_HEIGHT, marker.z - ground->z};
    }
}

void FielderMarker::PressByKeys() {
    if (clicked) return;
    TurnGreen();
    fieldingProfileSelector->FielderBeingDragged();
    EnableColliders(true);
    // The trigger callbacks need clicked, while byKeys stops Update from ending this drag on a
    // pointer release.
    clicked = byKeys = true;
    clickDiff = {0, MARKER_HEIGHT, 0};
    mainMarker->SetPosition(GroundLocation(mainMarker->Position()) + Vec3(0, MARKER_HEIGHT, 0));
}

void FielderMarker::MoveByKeys(Vec3 step) {
    // The vertical part of the step is dropped, so keys move the marker only across the field.
    if (byKeys) mainMarker->SetPosition(mainMarker->Position() + Vec3(step.x, 0, step.z));
}

void FielderMarker::ReleaseByKeys() {
    if (!byKeys) return;
    Release();
    byKeys = false;
}

// Cancels the drag: no position is tried and the flags are cleared unread, so neither the fielder
// nor the record of who is inside the ring changes.
void FielderMarker::PutBackByKeys() {
    if (!byKeys) return;
    TurnWhite();
    fieldingProfileSelector->FielderBeingReleased();
    ClearRuleFlags();
    EndDrag();
    byKeys = false;
}

void FielderMarker::Drag(Vec2 screenPoint) {
    const auto ground = GroundHit(screenPoint);
    // When the pointer is off the ground, the marker waits at its last place.
    if (!ground) return;
    mainMarker->SetPosition(
        {ground->x + clickDiff.x, clickDiff.y + MARKER_HEIGHT, ground->z + clickDiff.z});
}

void FielderMarker::Release() {
    TurnWhite();
    fieldingProfileSelector->FielderBeingReleased();
    // The flags have to be read before anything clears them, as they are the only record of the
    // zones crossed during the drag.
    if (IsDropBlocked()) {
        ClearRuleFlags();
    } else if (SnapToFieldingPosition(mainMarker->Position())) {
        RecordCrossing();
    } else {
        // Without a place to take, he stays where he is, and so does his location's list: the
        // crossing counts for nothing, as for a blocked drop.
        infielderLeaving = outfielderLeaving = false;
    }
    // Comes after the snap because it puts the marker over whatever position the fielder has by
    // then.
    EndDrag();
}

void FielderMarker::ClearRuleFlags() {
    outOfBoundary = infielderLeaving = outfielderLeaving = false;
    insidePitchLine = behindBowler = behindSquareLegUmpire = false;
    HideNotification();
}

void FielderMarker::EndDrag() {
    PutBackOverFielder();
    EnableColliders(false);
    clicked = false;
}

void FielderMarker::PutBackOverFielder() {
    mainMarker->SetPosition(GroundLocation(fielder->node->Position()));
}

void FielderMarker::RecordCrossing() {
    // The second argument says whether he is now inside the ring. This file changes isInField only
    // here, after the drop, so during a drag the trigger callbacks judge him by the side he
    // started on.
    if (infielderLeaving) {
        fieldingProfileSelector->FielderChangedPosition(manualFielderLocation, false);
        fielder->isInField = false;
        infielderLeaving = false;
    } else if (outfielderLeaving) {
        fieldingProfileSelector->FielderChangedPosition(manualFielderLocation, true);
        fielder->isInField = true;
        outfielderLeaving = false;
    }
}

bool FielderMarker::SnapToFieldingPosition(Vec3 drop) {
    std::vector<Vec3> points;
    // The points keep the order of fieldingPositions, so the index found leads straight back to
    // the place.
    for (const Ref<FieldingPosition>& place : fieldingPositions)
        points.push_back(place->node->Position());
    const std::optional<size_t> nearest = NearestSnap(points, drop);
    if (!nearest) return false;
    const FieldingPosition& place = *fieldingPositions[*nearest];
    fielder->UpdateFielderPosInfo(place.fieldPos, place.angle);
    fielder->TakePosition(place.node->Position());
    return true;
}

void FielderMarker::DrawLine() {
    lineRenderer->points = {fielder->node->Position() + Vec3(0, MARKER_HEIGHT, 0),
                            mainMarker->Position()};
}

bool FielderMarker::IsZone(const Collider& other, const std::string& tag) const {
    return other.node->tag == tag;
}

void FielderMarker::OnTriggerEnter(Collider& other) {
    if (!clicked) return;
    // Touching another marker turns this one red and ends the handling here, without setting a
    // rule flag.
    if (fielderMarkLayer.Has(other.node->layer)) {
        TurnRed();
        collidedWith = Ref<Collider>(&other);
        return;
    }
    if (!manualFieldingAdjustmentCollidersLayer.Has(other.node->layer)) return;
    const bool noMinimumBroken = !InFieldMinimumBroken() && !OutFieldMinimumBroken();
    const bool restricted = behindBowler || behindSquareLegUmpire;
    const auto restrictedNotification = [&] {
        if (behindBowler) {
            ShowFielderBehindBowlerNotification();
        } else if (behindSquareLegUmpire) {
            ShowFielderBehindSquareLegUmpireNotification();
        }
    };

    // This zone works the other way round from the restricted ones: the marker belongs inside it,
    // so entering clears the flag and leaving sets it.
    if (IsZone(other, groundLimitsTag)) {
        if (noMinimumBroken && !restricted) {
            if (outOfBoundary) HideNotification();
            TurnGreen();
        } else if (InFieldMinimumBroken()) {
            ShowMinimumInFieldNotification();
        } else {
            restrictedNotification();
        }
        // Cleared last, since the branch above uses the old value to tell whether a boundary
        // notice should be hidden.
        outOfBoundary = false;
    } else if (IsZone(other, innerRingLimitsTag) && IsInFielder()) {
        if (restricted) {
            restrictedNotification();
        } else {
            if (InFieldMinimumBroken()) HideNotification();
            TurnGreen();
        }
        infielderLeaving = false;
    } else if (IsZone(other, innerRingLimitsTag)) {
        // For a fielder who started outside, entering the ring is the crossing, so it is checked
        // against the minimum that must stay out.
        outfielderLeaving = true;
        if (!CanOutfielderLeave()) {
            ShowMinimumOutFieldNotification();
            TurnRed();
        } else if (restricted) {
            TurnRed();
        } else {
            TurnGreen();
        }
    } else if (IsZone(other, pitchLineTag)) {
        insidePitchLine = true;
        if (!OutFieldMinimumBroken()) ShowFielderInsidePitchNotification();
        TurnRed();
    } else if (IsZone(other, behindKeeperTag)) {
        TurnRed();
    } else if (IsZone(other, behindBowlerTag) || IsZone(other, behindSquareLegUmpireTag)) {
        const bool bowlerZone = IsZone(other, behindBowlerTag);
        (bowlerZone ? behindBowler : behindSquareLegUmpire) = true;
        // A notice about another broken rule is not replaced, but the flag is set and the marker
        // turns red all the same.
        const bool silenced = InFieldMinimumBroken() || insidePitchLine ||
                              (outfielderLeaving && (outOfBoundary || !CanOutfielderLeave()));
        if (!silenced) {
            bowlerZone ? ShowFielderBehindBowlerNotification()
                       : ShowFielderBehindSquareLegUmpireNotification();
        }
        TurnRed();
    }
}

void FielderMarker::OnTriggerExit(Collider& other) {
    if (!clicked || !manualFieldingAdjustmentCollidersLayer.Has(other.node->layer)) return;
    // Taken before the flags change below, so it describes the ring rules as they stood when the
    // zone was left.
    const bool noMinimumBroken = !InFieldMinimumBroken() && !OutFieldMinimumBroken();

    if (IsZone(other, groundLimitsTag)) {
        outOfBoundary = true;
        if (!InFieldMinimumBroken()) ShowFielderOutsideBoundaryNotification();
        TurnRed();
    } else if (IsZone(other, innerRingLimitsTag) && IsInFielder()) {
        // For a fielder who started inside, leaving the ring is the crossing, and entering it
        // again takes the flag back.
        infielderLeaving = true;
        if (!CanInfielderLeave() || insidePitchLine || behindBowler || behindSquareLegUmpire) {
            if (!CanInfielderLeave()) ShowMinimumInFieldNotification();
            TurnRed();
        } else {
            TurnGreen();
        }
    } else if (IsZone(other, innerRingLimitsTag)) {
        if (!insidePitchLine && !behindBowler && !behindSquareLegUmpire) {
            TurnGreen();
            if (!(outfielderLeaving && CanOutfielderLeave())) HideNotification();
        } else if (behindBowler) {
            ShowFielderBehindBowlerNotification();
        } else if (behindSquareLegUmpire) {
            ShowFielderBehindSquareLegUmpireNotification();
        }
        // He is outside again, so there is no crossing to record. The test for hiding the notice
        // still needed the old value.
        outfielderLeaving = false;
    } else if (IsZone(other, pitchLineTag)) {
        if (!outOfBoundary && noMinimumBroken && !behindBowler && !behindSquareLegUmpire) {
            if (insidePitchLine) HideNotification();
            TurnGreen();
        } else {
            if (OutFieldMinimumBroken()) ShowMinimumOutFieldNotification();
            if (behindBowler) {
                ShowFielderBehindBowlerNotification();
            } else if (behindSquareLegUmpire) {
                ShowFielderBehindSquareLegUmpireNotification();
            }
        }
        insidePitchLine = false;
    } else if (IsZone(other, behindKeeperTag) || IsZone(other, behindBowlerTag) ||
               IsZone(other, behindSquareLegUmpireTag)) {
        const bool bowlerZone = IsZone(other, behindBowlerTag);
        const bool umpireZone = IsZone(other, behindSquareLegUmpireTag);
        // The zone being left still has its flag up, so it must not count against the marker.
        // Leaving the bowler's zone while still in the umpire's makes stillBehindUmpire true, and
        // the marker does not turn green.
        const bool stillBehindBowler = behindBowler && !bowlerZone;
        const bool stillBehindUmpire = behindSquareLegUmpire && !umpireZone;
        if (!outOfBoundary && noMinimumBroken && !insidePitchLine && !stillBehindBowler &&
            !stillBehindUmpire) {
            TurnGreen();
            if (bowlerZone || umpireZone) HideNotification();
        } else if (InFieldMinimumBroken()) {
            ShowMinimumInFieldNotification();
        } else if (OutFieldMinimumBroken()) {
            ShowMinimumOutFieldNotification();
        } else if (insidePitchLine) {
            ShowFielderInsidePitchNotification();
        }
        // Only the flag of the zone just left is cleared, so an overlapping zone goes on blocking
        // the drop.
        if (bowlerZone) behindBowler = false;
        if (umpireZone) behindSquareLegUmpire = false;
    }
}

}  // namespace game

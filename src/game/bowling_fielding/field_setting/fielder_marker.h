#pragma once

#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class LineRenderer;
class SpriteRenderer;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class Fielder;
class FieldingPosition;
class FieldingProfileSelector;

/// The marker with which a user who bowls drags one fielder of his own field to a new place. It
/// turns green or red as the drop keeps or breaks the rules, and says which rule.
class FielderMarker : public Behaviour {
public:
    /// The fielders other than bowler and keeper.
    static constexpr int TOTAL_SELECTABLE_FIELDERS = 9;
    /// A drop snaps to a place nearer than this, squared.
    static constexpr float SNAP_SQR_RANGE = 5000;
    static constexpr float MARKER_HEIGHT = 3, DRAG_HEIGHT = 6;
    static constexpr float MAIN_COLLIDER_RADIUS = 0.85f;

    /// The texts of the rules, with their numbers.
    static std::string MinimumOutFieldText(int minOutField);
    static std::string MinimumInFieldText(int maxOutField);
    static constexpr auto OUTSIDE_BOUNDARY_TEXT =
        "YOU CANNOT PLACE FIELDER OUTSIDE THE BOUNDARY LINE";
    static constexpr auto INSIDE_PITCH_TEXT = "YOU CANNOT PLACE FIELDER INSIDE THE PITCH AREA";
    static constexpr auto RESTRICTED_ZONE_TEXT = "YOU CANNOT PLACE FIELDER IN THE RESTRICTED ZONE";
    static constexpr auto BEHIND_UMPIRE_TEXT =
        "YOU CANNOT PLACE FIELDER CLOSE OR BEHIND THE UMPIRE";
    static constexpr auto TOO_CLOSE_TEXT = "YOU CANNOT PLACE FIELDER TOO CLOSE TO ANOTHER FIELDER";

    void Initialize(Ref<Camera> radarCamera, float size, Ref<Fielder> value, Ref<Node> location,
                    bool isLeftHandBatsman);
    void Enable(bool enable);
    void TurnWhite();
    void TurnGreen();
    void TurnRed();
    void EnableColliders(bool enable);
    void SetCamera(Ref<Camera> value) { camera = value; }
    Vec3 GroundLocation(Vec3 point) const { return {point.x, MARKER_HEIGHT, point.z}; }
    const std::vector<Ref<FieldingPosition>>& GetAllFieldingPositions() const {
        return fieldingPositions;
    }

    void ShowMinimumOutFieldNotification();
    void ShowMinimumInFieldNotification();
    void ShowFielderOutsideBoundaryNotification();
    void ShowFielderInsidePitchNotification();
    void ShowFielderBehindBowlerNotification();
    void ShowFielderBehindSquareLegUmpireNotification();
    void ShowFielderTooCloseNotification();
    void ShowFielderBehindKeeperNotification();
    void HideNotification();

    /// The nearest snap point within range of the drop, or none.
    static std::optional<size_t> NearestSnap(const std::vector<Vec3>& points, Vec3 drop);

    // The press, the drag and the drop, by screen point; each frame calls them from the pointer.
    void Press(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void Release();
    /// For keys and the gamepad: picks the marker up where it is, moves it over the ground, and
    /// drops it, by the same rules. The pointer is not read meanwhile.
    void PressByKeys();
    void MoveByKeys(Vec3 step);
    void ReleaseByKeys();
    /// Lets the marker go without a drop: back over the fielder, who stays, as after a refused
    /// drop.
    void PutBackByKeys();

    bool IsDragging() const { return clicked; }
    Ref<Fielder> GetFielder() const { return fielder; }
    Ref<Node> Location() const { return manualFielderLocation; }
    Ref<Node> MainMarker() const { return mainMarker; }
    bool IsDropBlocked() const;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetSize(float size);
    void SetFielder();
    void RearrangeColliders(bool isLeftHandBatsman);
    void ShowNotofication(const std::string& text);
    void Colour(Color color);
    bool SnapToFieldingPosition(Vec3 drop);
    void RecordCrossing();
    void ClearRuleFlags();
    void EndDrag();
    void PutBackOverFielder();
    void DrawLine();
    bool CanInfielderLeave() const;
    bool CanOutfielderLeave() const;
    bool InFieldMinimumBroken() const { return infielderLeaving && !CanInfielderLeave(); }
    bool OutFieldMinimumBroken() const { return outfielderLeaving && !CanOutfielderLeave(); }
    bool IsInFielder() const;
    bool IsZone(const Collider& other, const std::string& tag) const;
    std::optional<Vec3> GroundHit(Vec2 screenPoint) const;

    OptionalRef<Fielder> fielder;
    OptionalRef<Node> manualFielderLocation;
    Ref<FieldingProfileSelector> fieldingProfileSelector;
    Ref<Node> mainMarker, fielderMarker;
    Ref<Collider> mainMarkerCollider;
    Ref<SpriteRenderer> mainMarkerSprite, fielderMarkerSprite;
    Ref<Animator> notificationAnimator;
    std::string showNotificationAnimationStr = "Show", hideNotificationAnimationStr = "Hide";
    Ref<ui::Label> notificationText;
    Ref<LineRenderer> lineRenderer;
    LayerMask groundLayer, fielderMarkLayer, manualFieldingAdjustmentCollidersLayer;
    std::string groundLimitsTag = "GroundLimits", innerRingLimitsTag = "InnerRing",
                pitchLineTag = "PitchLine", behindKeeperTag = "BehindKeeper",
                behindBowlerTag = "BehindBowler", behindSquareLegUmpireTag = "BehindUmpire";
    Ref<Collider> groundLimitsCollider, innerRingCollider, pitchLineCollider, behindKeeperCollider,
        behindBowlerCollider, behindSquareLegUmpireCollider;
    Ref<Node> leftSideSquareLeftUmpirePos, rightSideSquareLeftUmpirePos;
    std::vector<Ref<FieldingPosition>> fieldingPositions;
    OptionalRef<Camera> camera;
    Color white = Color(1, 1, 1, 1), green = Color(0.2f, 0.85f, 0.35f, 1),
          red = Color(0.95f, 0.2f, 0.2f, 1);

    bool clicked = false, byKeys = false;
    bool outOfBoundary = false, infielderLeaving = false, outfielderLeaving = false,
         insidePitchLine = false, behindBowler = false, behindSquareLegUmpire = false;
    OptionalRef<Collider> collidedWith;
    Vec3 clickDiff;

    REFLECT(FielderMarker, fielder, manualFielderLocation, fieldingProfileSelector, mainMarker,
            fielderMarker, mainMarkerCollider, mainMarkerSprite, fielderMarkerSprite,
            notificationAnimator, showNotificationAnimationStr, hideNotificationAnimationStr,
            notificationText, lineRenderer, groundLayer, fielderMarkLayer,
            manualFieldingAdjustmentCollidersLayer, groundLimitsTag, groundLimitsCollider,
            innerRingLimitsTag, innerRingCollider, pitchLineTag, pitchLineCollider, behindKeeperTag,
            behindKeeperCollider, behindBowlerTag, behindBowlerCollider, behindSquareLegUmpireTag,
            behindSquareLegUmpireCollider, leftSideSquareLeftUmpirePos,
            rightSideSquareLeftUmpirePos, fieldingPositions, camera, white, green, red);
};

}  // namespace game

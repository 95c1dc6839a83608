#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/prelude.h"

namespace game {

/// Reads a swipe of the mouse or a finger: its steps as it goes, and its angle when it ends.
class SwipeController : public Behaviour {
public:
    using Touch = SwipeTouch;
    using CALLBACK_TOUCH_TRACK = std::function<void(Touch)>;
    /// Degrees clockwise from straight up.
    using CALLBACK_SWIPE_ANGLE = std::function<void(float)>;

    /// For a camera that looks the other way.
    static inline bool ReverseAngle = false;
    static void ReverseSwipeAngle(bool reverse) { ReverseAngle = reverse; }
    /// The angle of a swipe from its start to its end, in pixels, y up.
    static float AngleOf(Vec2 swipe);

    bool detectTouchTrack = false, detectSwipeAngle = false;

    void RegisterTouchTrackCallback(CALLBACK_TOUCH_TRACK callback) {
        callbackTouchTrack = std::move(callback);
    }
    void RegisterSwipeAngle(CALLBACK_SWIPE_ANGLE callback) {
        callbackSwipeAngle = std::move(callback);
    }
    /// Only swipes that begin on the touch pad count.
    void SetUseTouchPad(bool use);
    /// For the touch pad's press and release.
    void Touched(bool value) { touched = value; }
    /// Once a frame, for as long as swipes are wanted.
    void CheckInput();

private:
    void TouchTrack(Touch step) const;
    void Follow(Vec2 position);

    OptionalRef<Node> touchPad;
    bool useTouchPad = false;

    CALLBACK_TOUCH_TRACK callbackTouchTrack;
    CALLBACK_SWIPE_ANGLE callbackSwipeAngle;
    Vec2 firstPressPos2D, lastMousePosition;
    float swipeAngle = 0;
    bool touched = false, tracking = false;

    REFLECT(SwipeController, detectTouchTrack, detectSwipeAngle, touchPad, useTouchPad, Touched);
};

}  // namespace game

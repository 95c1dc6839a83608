#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class Ball;
class Fielder;
class FielderController;
class FielderMarker;
class FieldingProfile;
class FieldingProfileCamera;
class FieldingProfileSelector;
class NetPracticeBatsman;

/// Net practice's own field, set by hand when the user bowls: puts each fielder on his place of
/// the field, and gives him his marker on the radar.
class NetPracticeField : public Behaviour {
public:
    /// The markers over the fielders, and the umpire's zone on the side for that hand.
    void Arrange(bool isLeftHandBatsman);
    const std::vector<Ref<FielderMarker>>& Markers() const { return markers; }
    bool IsRadarOpen() const;
    /// Sends the fielders after a batted ball.
    void BallPlayed(Ref<Ball> ball);
    /// Back to their places, the ball out of any hand, for the next delivery.
    void Ready();

private:
    void Start() override;
    void Update() override;
    void ShowControls(bool show);
    void ShowDropTarget();

    Ref<FieldingProfile> field;
    Ref<FieldingProfileSelector> radar;
    Ref<Camera> radarCamera;
    /// Its pan and zoom, whose bounds are taken from where it stands at the start.
    Ref<FieldingProfileCamera> radarView;
    Ref<NetPracticeBatsman> batsman;
    /// In the order of the field's places: first those inside the ring, then those outside.
    std::vector<Ref<Fielder>> fielders;
    std::vector<Ref<FielderMarker>> markers;
    /// The bowling controls, put away while the radar is open: the radar takes the screen.
    std::vector<Ref<Node>> hiddenOnRadar;
    float markerSize = 1;
    int minOutField = 2, maxOutField = 5;
    /// Chooses who goes after the ball, and moves them each frame.
    OptionalRef<FielderController> chase;
    /// On the radar, over the place that the marker being moved would take if let go now; hidden
    /// while the drop would take none, or is refused.
    OptionalRef<Node> dropTarget;

    /// Each fielder's location of the field, as it was given to his marker.
    std::vector<Ref<Node>> locations;
    bool leftHanded = false;

    REFLECT(NetPracticeField, field, radar, radarCamera, radarView, batsman, fielders, markers,
            hiddenOnRadar, markerSize, minOutField, maxOutField, chase, dropTarget);
};

}  // namespace game

/*
 * Checks the projection of a camera and how a brain moves that camera to follow virtual ones. Each
 * test builds a small scene from XML, steps the world so that the brain can act, and reads the
 * result from the Eye node or the Camera on it. The virtual cameras only describe a view: the
 * brain picks one of them, blends or cuts to it, and applies its position, rotation and field of
 * view.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "support/world_test.h"

namespace engine {
namespace {

MATCHER_P(IsNear, wanted, "") {
    return math::Distance(arg, wanted) < 0.02f;
}

using CameraTest = WorldTest;

TEST_F(CameraTest, MapsBetweenWorldAndScreen) {
    Screen::Resize(800, 400);
    Build(
        R"(<Node name="Eye" position="0 5 0" rotation="0 90 0"><Camera fieldOfView="90"/></Node>)");
    const Ref<Camera> camera = Camera::Main();
    // Looking along +x, -z is to the right.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, -10}), IsNear(Vec3(600, 300, 10)));
    // At 90 degrees, half the view's height equals the distance: 10 units to 200 pixels, or 20
    // pixels a unit. The point is 10 right and 5 up from the eye, so it is at 400 + 200 and 200 +
    // 100. Screen y grows upwards, and z is the depth.
    EXPECT_THAT(camera->ScreenToWorldPoint({600, 300, 10}), IsNear(Vec3(10, 10, -10)));
    EXPECT_THAT(camera->ScreenPointToRay({400, 200}).direction, IsNear(kRight));
    EXPECT_LT(camera->WorldToViewportPoint({-3, 5, 0}).z, 0);

    camera->orthographic = true;
    camera->orthographicSize = 20;
    // The size is half the view's height, so 20 units take 200 pixels. 40 to the left is 400
    // pixels, the left edge, and 20 up is the top.
    EXPECT_THAT(camera->WorldToScreenPoint({99, 25, 40}), IsNear(Vec3(0, 400, 99)));
}

TEST_F(CameraTest, LatestActivatedIsLiveUnlessOutranked) {
    Build(R"(<Node name="Eye"><Camera/><CameraBrain/></Node>
             <Node name="A" position="1 0 0"><VirtualCamera fieldOfView="20"/></Node>
             <Node name="B" position="2 0 0" active="false"><VirtualCamera/></Node>
             <Node name="Low" active="false"><VirtualCamera priority="1"/></Node>)");
    const Ref<CameraBrain> brain = The<CameraBrain>();
    NodeAt("B")->SetActive(true);
    NodeAt("Low")->SetActive(true);
    // Low was activated last, but its priority is below the default, so B stays live.
    EXPECT_EQ(brain->Live()->node->name, "B");
    Step();
    EXPECT_EQ(NodeAt("Eye")->Position().x, 2);

    NodeAt("B")->SetActive(false);
    Step();
    EXPECT_EQ(NodeAt("Eye")->Position().x, 1);
    EXPECT_EQ(The<Camera>()->fieldOfView, 20);
}

TEST_F(CameraTest, BlendsFromWhatIsShownButCutsBackIn) {
    Build(R"(<Node name="Eye"><Camera/><CameraBrain blendSeconds="1"/></Node>
             <Node name="A" position="100 0 0"><VirtualCamera/></Node>
             <Node name="B" position="200 0 0" active="false"><VirtualCamera/></Node>)");
    const Ref<Node> eye = NodeAt("Eye");
    Step();
    EXPECT_EQ(eye->Position().x, 100);
    NodeAt("B")->SetActive(true);
    // The blend runs on scaled time, so the division makes this half of it at whatever scale the
    // world has.
    RunFor(0.5f / Time::Scale());
    const float halfWay = eye->Position().x;
    EXPECT_NEAR(halfWay, 150, 4);

    NodeAt("B")->SetActive(false);
    Step();
    // Going back starts from the half-way view. Starting from B's own place would jump to 200.
    EXPECT_NEAR(eye->Position().x, halfWay, 1);

    eye->SetActive(false);
    eye->SetActive(true);
    // A brain that is switched on again has no earlier view to blend from, so it cuts, even though
    // a blend was under way.
    Step();
    EXPECT_EQ(eye->Position().x, 100);
}

TEST_F(CameraTest, RidesTrackAndNeverLosesItsTarget) {
    Build(R"(<Node name="Eye"><Camera/><CameraBrain/></Node>
             <Node name="Ball" position="0 0 100"/>
             <Node name="Rail" position="0 10 0"><DollyTrack points="0 0 0, 10 0 5, 20 0 0"/></Node>
             <Node name="Dolly">
               <VirtualCamera track="@Rail" pathPosition="0.5" lookAt="@Ball" lookDamping="5"/>
             </Node>)");
    Step();
    EXPECT_THAT(NodeAt("Eye")->Position(), IsNear(Vec3(10, 10, 5)));
    // On the first frame the damping does not apply, and the ball is in the centre at once.
    EXPECT_NEAR(The<Camera>()->WorldToViewportPoint({0, 0, 100}).x, 0.5f, 0.001f);

    // Positions run from 0 to 1 along the whole track, so 7 is held at its end.
    The<VirtualCamera>()->pathPosition = 7;
    NodeAt("Ball")->SetPosition({400, 0, 0});
    Step();
    EXPECT_THAT(NodeAt("Eye")->Position(), IsNear(Vec3(20, 10, 0)));
    const Vec3 seen = The<Camera>()->WorldToViewportPoint({400, 0, 0});
    EXPECT_GT(seen.z, 0);
    // The ball has jumped about 90 degrees to the right. Damping lets the view lag, so the ball is
    // off centre, but not so far that it leaves the picture at 1.
    EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(0.55f), testing::Lt(1)));
}

TEST_F(CameraTest, FollowsWithHeadingAndShakesOnlyTheView) {
    Build(R"(<Node name="Eye"><Camera/><CameraBrain/></Node>
             <Node name="Runner" position="5 0 0" rotation="0 90 0"/>
             <Node name="Chase">
               <VirtualCamera follow="@Runner" followOffset="0 2 -10" followHeading="true"
                              noiseAmplitude="3"/>
             </Node>)");
    RunFor(0.3f);
    // The offset turns with the runner, who faces +x: 10 behind is 5 - 10 = -5. The noise turns
    // the Eye alone and moves neither its position nor the virtual camera's node.
    EXPECT_THAT(NodeAt("Eye")->Position(), IsNear(Vec3(-5, 2, 0)));
    EXPECT_EQ(NodeAt("Chase")->Rotation(), Quat());
    EXPECT_GT(math::Angle(NodeAt("Eye")->Rotation(), Quat()), 0.1f);
}

}  // namespace
}  // namespace engine

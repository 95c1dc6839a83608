/*
 * Runs the game's cameras through scripted scenes and checks which view is live, where it stands
 * and how fast time runs. The director's tests play in a real match, while the close-up and
 * overhead ones build a few nodes from markup and the sector lookup is called directly. A test
 * triggers a cut or feeds input, advances time with RunFor or Step, and then reads the result, so
 * the durations are part of what is checked. Match tests reach the cameras through singletons and
 * also touch static flags, stored preferences and the global time scale.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/core/text.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/input/swipe_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/cameras/bowler_camera.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/camera_style.h"
#include "game/presentation/cameras/close_ups/camera_shake.h"
#include "game/presentation/cameras/close_ups/fielder_body_camera.h"
#include "game/presentation/cameras/close_ups/premium_fielder_camera_controller.h"
#include "game/presentation/cameras/pan_zoom_camera.h"
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera.h"
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera_controller.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"
#include "platform/storage/prefs.h"
#include "support/match_test.h"
#include "support/ui_test.h"

namespace game {
namespace {

/// The director's cameras in a match that is held at its first bowler selection.
class Cameras : public MatchTest {
protected:
    // The match has to be entered and its "Ready" control present before the cut, so that every
    // test here starts from the bowler's view.
    void SetUp() override {
        EnterMatch();
        Drive("wait control \"Ready\"");
        Cut().EnableBowlerCamera();
    }

    static CameraManager& Cut() { return *CameraManager::_instance; }
    // Matches any part of the live camera's node path, so the name of a parent node counts as well
    // as that of the camera itself.
    static bool IsLive(std::string_view name) {
        return text::Contains(Cut().CM_Brain->Live()->node->Path(), name);
    }
};

TEST_F(Cameras, AStrokeGoesByTheDollyToTheCameraOfItsQuadrant) {
    FieldingManager& fielding = *FieldingManager::_instance;
    fielding.battingJoystickPad->fieldCam = FieldCam::BottomLeftCam;
    for (const auto& [path, camera] :
         {std::pair{BallpathType::Four, "FieldBL"}, {BallpathType::Sixer, "SixBL"}}) {
        fielding._currBallPathType = path;
        Director().ball->SetPosition({0, 10, 0});
        Cut().DelayEnableFielderCamera(0.1f);
        Cut().DelayEnableFielderCamera(0.6f);
        // At 0.3 s the first request (0.1 s) would already have fired, while the second (0.6 s) is
        // still pending, so staying on the delivery view proves the replacement.
        RunFor(0.3f);
        EXPECT_TRUE(IsLive("DeliveryCamera")) << "the second delay replaces the first";
        // Now 1.6 s after the requests, 1 s past the surviving delay: the dolly is still
        // travelling. By 2.1 s it must have handed over to the quadrant's camera.
        RunFor(1.3f);
        EXPECT_TRUE(IsLive("Dolly"));
        RunFor(0.5f);
        EXPECT_TRUE(IsLive(camera));
        // Returns to the bowler's view, because the next pass again expects the delivery camera to
        // be live before its delay runs out.
        Cut().EnableBowlerCamera();
    }
}

TEST_F(Cameras, SlowMotionAlwaysEnds) {
    Director().battingController->batsman1->isSpecialShot = true;
    Cut().EnableSpecialShotCamera();
    RunFor(4.5f);
    EXPECT_TRUE(IsLive("Specials"));
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Brings the total to 5.1 s, so the shot has to end somewhere between 4.5 s and there, and
    // restore the time scale as it does.
    RunFor(0.6f);
    EXPECT_FALSE(IsLive("Specials"));
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);

    Build(
        R"(<Node name="Tested"><Camera enabled="false"/><FielderBodyCamera camera="@."/></Node>)");
    FielderBodyCamera& body = *FindNode("Tested")->Get<FielderBodyCamera>();
    // The flag is static and outlives any one camera, so it is cleared here; left set, it could
    // make the first shot below be refused as a second one.
    FielderBodyCamera::isCamActive = false;
    body.SetPosition(FielderBodyCamera::CamPosition::back_close, 65, true);
    body.SetPosition(FielderBodyCamera::CamPosition::front_close, 20, false);
    EXPECT_EQ(body.GetCamera()->fieldOfView, 65) << "one body shot to a ball";
    body.SetActive(false);
    RunFor(5.2f);
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
}

TEST_F(Cameras, TheSettingChoosesTheEndAndTurnsSwipesWithIt) {
    const Node& lens = *Cut().bowlerCamera->GetCamera()->node;
    EXPECT_LT(lens.Forward().z, -0.9f);
    EXPECT_TRUE(SwipeController::ReverseAngle);

    platform::Prefs::SetInt(PREFS_BATSMAN_CAM_ID, 2);
    // The preference is written first and the cut made again, so the new value can take effect.
    // The same lens node is expected to turn from facing along -z to +z.
    Cut().EnableBowlerCamera();
    EXPECT_GT(lens.Forward().z, 0.9f);
    EXPECT_FALSE(SwipeController::ReverseAngle);
}

TEST_F(Cameras, ACutSceneTakesThePictureBackFromACloseUp) {
    Cut().EnableBowlerBowledCamera();
    // A close-up replaces the main camera itself. The brain's live view alone would not show
    // whether the picture came back, so both are checked after the cut scene starts.
    EXPECT_EQ(Camera::Main()->node->name, "BowledCamera");
    Cut().EnableCutSceneCamera();
    EXPECT_EQ(Camera::Main()->node->name, "MainCamera");
    EXPECT_TRUE(IsLive("CutSceneCamera"));
}

TEST_F(Cameras, ABallThatComesUpToALensIsTakenFromAcrossTheGround) {
    FielderCameraController& selector = *Cut().fielderCamera;
    selector.SetActive(true);
    selector.cameraType = FielderCameraController::CameraType::BroadCastCamera;
    selector.TrackBall(Director().ball);
    const Ref<Node> rig = FindNode("RoundTheGround", Inactive::Include);
    rig->SetActive(true);
    const Ref<Node> near = rig->Find("Stands1/Near/Lens");
    const Ref<Node> far = rig->Find("Stands1/Far/Lens");
    const Vec3 farPose = far->Position();
    // Moves the far lens about 69 units off its place, so the 0.01 check below passes only if
    // taking over puts it back.
    far->SetPosition(farPose + Vec3(40, 40, 40));

    rig->Get<BroadCastFielderCameraController>()->SetCamera(near->Get<BroadCastFielderCamera>());
    // Scaling the lens position by 0.95 leaves the ball a twentieth of the lens's distance from
    // the origin away from it, on the inner side.
    Director().ball->SetPosition(near->Position() * 0.95f);
    Step();
    EXPECT_FALSE(near->ActiveSelf());
    ASSERT_TRUE(far->ActiveSelf());
    EXPECT_LT(math::Distance(far->Position(), farPose), 0.01f) << "it starts from its own place";
    EXPECT_GT(math::Distance(far->Position(), near->Position()), 1000);
}

class CloseUps : public WorldTest {};

TEST_F(CloseUps, ARopeCatchShakesOnceAndEndsOnTheViewItStartedFrom) {
    Build(R"(<Node name="View" position="1 2 3"><Camera fieldOfView="38"/>
               <PremiumFielderCameraController/></Node>)");
    Step();
    const Ref<Node> view = NodeAt("View");
    view->Get<PremiumFielderCameraController>()->StartCameraEffect();
    RunFor(0.25f);
    EXPECT_NE(view->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_LT(view->Get<Camera>()->fieldOfView, 38);
    // Called while the view is displaced. If this call took the current pose as its starting
    // point, the effect would end there instead of at 1 2 3 with a field of view of 38.
    view->Get<PremiumFielderCameraController>()->StartCameraEffect();
    RunFor(0.3f);
    EXPECT_EQ(view->LocalPosition(), Vec3(1, 2, 3)) << "the second call changes nothing";
    EXPECT_EQ(view->Get<Camera>()->fieldOfView, 38);
}

TEST_F(CloseUps, AShakeDiesAwayEvenlyAndStartsAgainAtFullStrength) {
    Build(
        R"(<Node name="Special"><VirtualCamera/><CameraShake MaxIntensity="2" MaxTime="1"/></Node>)");
    const Ref<Node> special = NodeAt("Special");
    const auto strength = [&] { return special->Get<VirtualCamera>()->noiseAmplitude; };
    special->Get<CameraShake>()->Shake();
    EXPECT_EQ(strength(), 2);
    // Strength falls linearly: halfway through MaxTime it is 2 * (1 - 0.5) = 1. After the restart,
    // 0.75 s gives 2 * 0.25 = 0.5, and running past the end stops at exactly 0.
    RunFor(0.5f);
    EXPECT_NEAR(strength(), 1, 0.05f);
    special->Get<CameraShake>()->Shake();
    EXPECT_EQ(strength(), 2);
    RunFor(0.75f);
    EXPECT_NEAR(strength(), 0.5f, 0.05f);
    RunFor(0.5f);
    EXPECT_EQ(strength(), 0);
}

/// The overhead view of the field setting.
class PanZoom : public UiTest {
protected:
    void SetUp() override {
        Build(R"(<Node name="Overhead" position="0 1500 0" rotation="90 0 0">
                   <Camera fieldOfView="54"/><PanZoomCamera/></Node>)");
        overhead = NodeAt("Overhead");
        // Setup is called by hand once the node stands at its height of 1500 looking straight
        // down, the pose that the tests compare against.
        overhead->Get<PanZoomCamera>()->Initialize();
    }
    Camera& Lens() const { return *overhead->Get<Camera>(); }

    Ref<Node> overhead;
};

TEST_F(PanZoom, TheGroundGoesWithTheFingerAsFarAsTheZoomAllows) {
    Drag({960, 540}, {1200, 700});
    EXPECT_EQ(overhead->Position(), Vec3(0, 1500, 0)) << "the widest view stays where it was";

    Input().TurnWheel({0, 100});
    Step();
    EXPECT_EQ(Lens().fieldOfView, 10);
    // The depth equals the camera's height, so this is a point on the ground at y = 0. After the
    // drag it must appear further along in the finger's direction, by more than 10 pixels on both
    // axes.
    const Vec3 spot = Lens().ScreenToWorldPoint({960, 540, 1500});
    Drag({960, 540}, {1000, 580});
    const Vec3 seen = Lens().WorldToScreenPoint(spot);
    EXPECT_GT(seen.x, 970);
    EXPECT_GT(seen.y, 550);

    // Four long drags push well past the limit, so the position ends exactly on the edge of the
    // range for this zoom, with the height untouched.
    for (int drags = 0; drags < 4; ++drags) Drag({1800, 1000}, {100, 100});
    EXPECT_EQ(overhead->Position(), Vec3(585, 1500, 650));
    Input().TurnWheel({0, -100});
    Step();
    EXPECT_EQ(Lens().fieldOfView, 54);
    EXPECT_EQ(overhead->Position(), Vec3(0, 1500, 0)) << "the ranges close with the zoom";
}

TEST_F(PanZoom, APinchZoomsFromItsSecondFrameAndLeavesNoPanBehind) {
    Input().PointerDown(1, {800, 540});
    Input().PointerDown(2, {1100, 540});
    // This frame only records the fingers' spacing of 300 pixels. The next finds 600, and the 300
    // gained narrow the view by 30 degrees, a tenth of a degree per pixel.
    Step();
    Input().PointerMove(2, {1400, 540});
    Step();
    EXPECT_EQ(Lens().fieldOfView, 54 - 30);
    Input().PointerUp(2, {1400, 540});
    Step();
    // At 24 degrees the view is no longer at its widest, where panning is impossible anyway, so an
    // unmoved camera shows that the remaining finger is being ignored.
    Input().PointerMove(1, {400, 200});
    Step();
    EXPECT_EQ(overhead->Position(), Vec3(0, 1500, 0)) << "the finger left behind does not pan";
}

TEST(BroadcastRig, EachDirectionHasItsCamera) {
    // Sector 0 straddles north, taking in both 350 and 12.5, and 12.5 still belongs to it while
    // 12.6 falls in sector 1. An angle of exactly 0 yields no camera at all, so a caller has to
    // handle the empty result.
    const std::pair<float, std::optional<int>> cases[] = {
        {0, std::nullopt}, {12.5f, 0}, {12.6f, 1}, {180, 4}, {347.5f, 7}, {350, 0}};
    for (const auto& [angle, camera] : cases)
        EXPECT_EQ(BroadCastFielderCameraController::SectorOf(angle), camera) << angle;
}

}  // namespace
}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/bowling/striker_source.h"
#include "game/legacy/net_practice/net_practice_player_selector.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Camera;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace game {

class Ball;
class CatchPoint;
class NetPracticeBatsman;
class NetPracticeManager;
class NetPracticeShowResult;
class NetPracticeStrikeController;
class SwipeController;

/// The batting side of net practice: the user's swipe, the shot table, the delivery's flags and
/// the batting camera.
class NetPracticeBattingController : public Behaviour, public StrikerSource {
public:
    struct ShotProperty {
        BallLength ballLength{};
        /// Along the ground, and lofted.
        PlayType strokeType{}, loftType{};

        REFLECT(ShotProperty, ballLength, strokeType, loftType);
    };
    /// The sector [fromAngle, toAngle), in degrees of the swipe.
    struct Shot {
        float fromAngle = 0, toAngle = 0;
        std::vector<ShotProperty> shotProperties;

        REFLECT(Shot, fromAngle, toAngle, shotProperties);
    };
    struct CameraPlace {
        Vec3 position, rotation;
        float fieldOfView = 60;
    };

    static constexpr auto PREFS_BATSMAN_CAM_ID = "PREFS_BATSMAN_CAM_ID";
    /// Behind the batsman, looking down the pitch; and far behind the bowler.
    static constexpr CameraPlace BATSMAN_CAMERA{{0, 20, 145}, {11, 180, 0}, 35};
    static constexpr CameraPlace BOWLER_END_CAMERA{{0, 35, -320}, {6, 0, 0}, 10};

    /// The first shot of the table for that angle and length; a left-hander's swipe is looked up
    /// mirrored.
    static PlayType LookUp(const std::vector<Shot>& table, float angle, bool isLoft,
                           bool leftHanded, BallLength length);
    /// "Front Foot Defence" for `Stroke_FrontFootDefence`; empty for `None`.
    static std::string ShotName(PlayType playType);
    /// `Loft_LoftedStraightDrive` to `Loft_LoftedThirdManGlance`.
    static bool IsLoftDrive(PlayType playType);

    ControlType controlType = ControlType::Manual;
    std::vector<Shot> shotsList;
    BowlingType bowlingType{};
    BallLength ballLength{};
    bool batsmanHurt = false, batsmanHitByBall = false, ballFaced = false, ballDelivered = false;

    void EnableAI(bool enable);
    void SetControlType(ControlType type);
    void DecideCamPos();
    void BatsmanSelected(NetPracticePlayerSelector::Batsman& profile);
    void Ready();
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength length, BowlingType type);
    void BallDelivered(Ref<Ball> ball, bool noBall);
    /// The user's swipe, in degrees.
    void PlayShot(float swipeAngle);
    /// A shot of the keys or the pad, which say themselves whether it is lofted: the swipe's
    /// Shift would make a lofted shot of a stroke whose key is a Shift.
    void PlayShotByKey(float swipeAngle, bool loft);
    PlayType GetPlayType(float angle, bool isLoft, bool leftHanded) const;
    void ShowShot(PlayType playType);
    /// Shift is held, or the loft toggle is on.
    bool IsLoftDrive() const;
    void Strike(Ref<Ball> ball, Vec3 hitPosition, ActionTime actionTime, PlayType playType,
                float shotAngle);
    void BatsmanHitByBall(Ref<NetPracticeBatsman> batsman, Ref<Ball> ball, BodyPart part,
                          Vec3 impactPoint);
    void BallFaced();
    void BatsmanMoving(Ref<NetPracticeBatsman> batsman);
    void BallLeft() {}
    void BallMissed() {}
    void StumpHit() {}
    const std::vector<Shot>& GetShotsList() const { return shotsList; }
    Ref<Node> StrikerPlace() const { return strikerPlace; }
    Ref<NetPracticeBatsman> Striker() const { return striker; }
    bool IsComputerBatting() const;
    BallLength StrikerBallLength() const override { return ballLength; }
    bool IsStrikerLeftHanded() const override;
    /// With its hint: each delivery that the user bats shows it again.
    void ShowLoftToggle(bool show);

private:
    void PlayShotAs(float swipeAngle, bool isLoft);
    void Start() override;
    void Update() override;

    Ref<NetPracticeManager> npManager;
    Ref<NetPracticeBatsman> striker;
    Ref<Node> hitTriggersHolder;
    Ref<SwipeController> swipeController;
    Ref<NetPracticeStrikeController> strikeController;
    Ref<Node> strikerPlace;
    Ref<ui::Toggle> loftToggle;
    Ref<NetPracticeShowResult> showResult;
    Ref<Camera> mainCam;
    /// Out of sight behind the batsman: the camera stands just in front of him there, and rising
    /// to take the ball he would fill a third of the screen.
    OptionalRef<Node> keeper;

    REFLECT(NetPracticeBattingController, controlType, shotsList, npManager, striker,
            hitTriggersHolder, swipeController, strikeController, strikerPlace, loftToggle,
            showResult, mainCam, keeper, PlayShot);
};

}  // namespace game

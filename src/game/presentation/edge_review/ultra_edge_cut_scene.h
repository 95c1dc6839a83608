#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/replays/stage_snapshot.h"

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

namespace game {

class Ball;
class BattingController;
class BowlingController;
class CameraManager;
class FielderController;
class UltraEdgeBatsman;
struct MatchPlayer;

/// The staging of an edge review: the players' appeals, then the batsman's shot played again by a
/// figure of its own, before two close cameras and the sound wave of the third umpire's check.
class UltraEdgeCutScene : public Behaviour {
public:
    using APPEAL_CALLBACK = std::function<void()>;

    static constexpr float APPEAL_CALLBACK_INVOKE_TIME = 2.0f;
    static constexpr float THIRDUMPIRE_CALLBACK_INVOKE_TIME = 13.5f;
    /// Where the reviewed batsman stands: the striker's crease.
    static constexpr Vec3 kBatsmanPlace{0, 0, 88.4f};

    void StartScene();
    void BatsmenDRS();
    void FieldersDRS();
    /// A new appeal replaces one whose callback has not run.
    void BatsmenDRSAppeal(APPEAL_CALLBACK callback);
    void FieldersDRSAppeal(APPEAL_CALLBACK callback);
    void StopScene();
    Routine DRSCoroutine(APPEAL_CALLBACK callback, float delay);

    /// Ignored while a check is running.
    void CheckShot(bool isThirdUmpireDecisionOut, const MatchPlayer& player, std::string animName);
    void PrepareSceneForUltraEdge(bool isLeftHand);
    void PrepareSceneForGamePlay();
    void ShowLeftFocusCam();
    void ShowRightFocusCam();
    void ShowSnickOut();
    void ShowSnickNotOut();
    void ReturnCallBack();
    static Vec3 GroundLocation(Vec3 point) { return {point.x, -1, point.z}; }

    bool IsChecking() const { return startChecking; }
    bool isOut = false;
    /// The figure of the check under way; unset between checks.
    Ref<UltraEdgeBatsman> Model() const { return UEBatsman; }

private:
    void FocusOn(const Ref<Node>& camera);

    Ref<Ball> ball;
    Ref<BattingController> battingController;
    Ref<BowlingController> bowlingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    Ref<Node> batsmanPrefab;
    /// The review set, with a camera of its own; shown only during a check.
    Ref<Node> ultraEdgeContents;
    Ref<Node> leftFocusCam, rightFocusCam;
    Ref<Node> outSnicko, notoutSnicko;
    /// The match's own panels, which would stand over the check.
    std::vector<Ref<Node>> interfaceToHide;

    Ref<Animator> anim;
    std::string shotAnimName;
    bool startChecking = false;
    RoutineHandle drsCoroutine;
    Ref<UltraEdgeBatsman> UEBatsman;
    /// The batting side, the cameras and the ball, as the check found them.
    std::optional<std::array<bool, 3>> matchShown;
    std::vector<bool> interfaceShown;
    /// The match's cameras and panels as the review found them.
    StageSnapshot matchAsFound;

    REFLECT(UltraEdgeCutScene, ball, battingController, bowlingController, cameraManager,
            fielderController, batsmanPrefab, ultraEdgeContents, leftFocusCam, rightFocusCam,
            outSnicko, notoutSnicko, interfaceToHide, StartScene, BatsmenDRS, FieldersDRS,
            StopScene, ShowLeftFocusCam, ShowRightFocusCam, ShowSnickOut, ShowSnickNotOut,
            ReturnCallBack, PrepareSceneForGamePlay);
};

}  // namespace game

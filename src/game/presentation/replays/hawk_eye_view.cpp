#include "game/presentation/replays/hawk_eye_view.h"

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

REGISTER(HawkEyeView);

namespace {
constexpr float kFirstRelease = 0.1f, kReleaseStagger = 0.01f;
constexpr float kSecondCameraAfter = 1, kFinishAfter = 5, kEndAfter = 1;
}  // namespace

void HawkEyeView::Start() {
    MakeGhosts();
    enable = false;
}

void HawkEyeView::MakeGhosts() {
    if (!balls.empty()) return;
    for (int index = 0; index < kBalls; ++index) {
        const Ref<Ball> ghost = Instantiate(ball, node, Keep::World);
        ghost->node->name = fmt::format("Ghost{}", index);
        ghost->node->tag.clear();
        ghost->EnableMinimap(false);
        ghost->EnableCollider(false);
        ghost->node->SetActive(false);
        balls[index] = ghost;
    }
}

void HawkEyeView::ShowVirtualReplay(FINNISH_CALLBACK callback) {
    coroutines.clear();
    if (callback) callback();
}

void HawkEyeView::ShowInfoText(bool show) {
    PanelInfo->SetActive(show);
    txtInfo->SetText(show ? "TAP TO SKIP" : "");
}

void HawkEyeView::StartVirtualReplay() {
    const std::map<int, BowlingController::BowlingRecord>& records =
        bowlingController->bowlingRecords;
    if (records.size() < kBalls) {
        if (finishCallback) finishCallback();
        return;
    }
    MakeGhosts();
    const Ref<Node> bowler = bowlingController->bowler->node;
    std::vector<Ref<Node>> changed{ball->node, battingController->node, fielderController->node,
                                   bowler};
    std::ranges::copy(interfaceToHide, std::back_inserter(changed));
    stage.Take(changed);
    for (const Ref<Node>& panel : interfaceToHide) panel->SetActive(false);
    liveSpeed = bowlingController->lastBowling->speed;

    ShowInfoText(true);
    showHawkEye = true;
    for (const Ref<Node>& hidden :
         {ball->node, battingController->node, fielderController->node, bowler})
        hidden->SetActive(false);
    stumpController->LBWReplay(true);
    cameraManager->EnableBallDeliveryCamera();
    brain->SetActive(true);
    TraceRenderesGroup->SetActive(true);

    if (records.size() > kBalls) {
        FinishReplay();
        return;
    }
    int index = 0;
    for (const auto& [number, record] : records) {
        coroutines.push_back(
            StartRoutine(BowlCoroutine(index, record.pitch, record.target, record.ballReleasePoint,
                                       index * kReleaseStagger + kFirstRelease)));
        ++index;
    }
    virtualCamera1->node->SetActive(true);
    virtualCamera2->node->SetActive(false);
    virtualCamera1->lookAt = balls.at(kBalls - 1)->node;
    virtualCamera1->follow = balls.at(kBalls - 1)->node;
    Time::SetScale(SLOW_DOWN_TIME_SCALE);
}

Routine HawkEyeView::BowlCoroutine(int index, Vec3 pitch, Ref<CatchPoint> target, Vec3 release,
                                   float delay) {
    const Ref<Bowling> bowling = bowlingController->lastBowling;
    const Ref<LineRenderer> line = ballTraceRenderers.at(index);
    const Ref<Ball> ghost = balls.at(index);
    if (!paths.contains(index))
        paths[index] = Instantiate(bowling->GetBallPath(), node, Keep::World);

    line->points.clear();
    ghost->node->SetActive(true);
    ghost->Stop();
    ghost->RemoveAllDestinations();
    ghost->SetPosition(release);
    ghost->EnableTrail(false);
    ghost->SetTraceRouteRenderer(line);
    ghost->EnableTraceRoute(true);
    ghost->SetTraceRouteEndPoint(stumpPosition, [self = Ref<HawkEyeView>(this)] {
        if (self) self->BallReachedStump();
    });

    co_await Seconds(delay);
    bowling->SetSpeedRatio(1);
    bowling->Bowl(ghost, pitch, target, paths.at(index));
}

void HawkEyeView::BallReachedStump() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Invoke("SecondCamera", kSecondCameraAfter);
}

void HawkEyeView::SecondCamera() {
    virtualCamera1->node->SetActive(false);
    virtualCamera2->node->SetActive(true);
    Invoke("FinishReplay", kFinishAfter);
}

void HawkEyeView::FinishReplay() {
    Invoke("EndVirtualReplay", kEndAfter);
}

void HawkEyeView::Update() {
    if (showHawkEye && input::PointerPressed()) EndVirtualReplay();
}

void HawkEyeView::EndVirtualReplay() {
    showHawkEye = false;
    for (RoutineHandle& routine : coroutines) routine.Stop();
    coroutines.clear();
    for (const char* step :
         {"StartVirtualReplay", "EndVirtualReplay", "SecondCamera", "FinishReplay"})
        CancelInvoke(step);

    ShowInfoText(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    TraceRenderesGroup->SetActive(false);
    brain->SetActive(false);
    virtualCamera1->node->SetActive(false);
    virtualCamera2->node->SetActive(false);
    for (const auto& [index, ghost] : balls) {
        ghost->Stop();
        ghost->EnableTraceRoute(false);
        ghost->node->SetActive(false);
    }
    for (const Ref<LineRenderer>& line : ballTraceRenderers) line->points.clear();

    if (stage.IsTaken()) {
        stage.Restore();
        bowlingController->lastBowling->speed = liveSpeed;
        stumpController->LBWReplay(false);
    }
    if (finishCallback) finishCallback();
}

}  // namespace game

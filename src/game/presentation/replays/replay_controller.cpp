/*
 * Takes a ball from recording to replay and back to the match. Record and Stop frame the
 * recording, and events noted by the clock are read as seconds from its start. StartPlayBack
 * closes the curtain, and once it has had its second BeginPlayBack starts the recorders and the
 * chosen replayer, whose camera Update then keeps focused. StopPlayBack undoes this and reports
 * shortly afterwards. isPlaying governs the camera, the strips and whether there is anything to
 * stop.
 */
#include "game/presentation/replays/replay_controller.h"

#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/match/replays/boundary_replay.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/replays/object_recorder.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ReplayController);

namespace {
/// The curtain closes, and the replay begins behind it.
constexpr float kCurtainSeconds = 1;
constexpr float kCompletionDelay = 0.05f;
}  // namespace

// recordingTime is the zero of the event times: with a start at 120 s, a delivery at 123.5 s reads
// as 3.5. The event times are not reset here, so one left over from 110 s reads as -10 until that
// event happens again.
void ReplayController::Record() {
    recordingTime = Time::Now();
    stopTime = 0;
    for (const Ref<ObjectRecorder>& recorder : objectRecorders) recorder->Record();
}

void ReplayController::Stop() {
    stopTime = Time::Now();
    for (const Ref<ObjectRecorder>& recorder : objectRecorders) recorder->Stop();
}

void ReplayController::StumpHit(StumpLocation stump) {
    stumpHitTime = Time::Now();
    hittedStump = stump;
}

StrikeResult ReplayController::GetLastBallResult() const {
    return strikeController->lastBallResult;
}

float ReplayController::GetLastBallStrikerConfidence() const {
    return strikeController->lastBallStrikerConfidence;
}

std::string ReplayController::GetLastPlayedShotAnim() const {
    return strikeController->lastShotAnimName;
}

float ReplayController::GetLastPlayedShotTime() const {
    return strikeController->lastShotAnimTime;
}

// The setting defaults to 1, so replays are on until switched off; a multiplayer match has none
// whatever the setting.
bool ReplayController::AreReplaysOff() const {
    return platform::Prefs::GetInt(PREFS_ACTION_REPLAY, 1) == 0 ||
           matchManager->IsMultiplayerMode();
}

Ref<Replayer> ReplayController::KindOf(ReplayType type) const {
    switch (type) {
        case ReplayType::LBW: return lbwReplay;
        case ReplayType::Boundry: return boundaryReplay;
        case ReplayType::Caught: return catchReplay;
        case ReplayType::Bowled: return bowledReplay;
        case ReplayType::NoBall: return noBallReplay;
        case ReplayType::StumpHit: return stumpHitReplay;
        case ReplayType::UltraEdge: return ultraEdgeReplay;
    }
    return replayer;
}

void ReplayController::StartPlayBack(ReplayType type, Curtain::EventType curtainEventType,
                                     REPLAY_PLAY_BACK_COMPLETE callback) {
    // Leaves before anything is touched, and the callback runs inside this call, not later as it
    // does after a replay.
    if (AreReplaysOff()) {
        if (callback) callback();
        return;
    }
    for (const Ref<VEK_FielderController>& fielder : fielderController->allFielders) {
        if (fielder && fielder->IsRunning()) fielder->StopAllRoutines();
    }
    Utility::InvokeLater(this, [this] { ShowStrips(); }, kCurtainSeconds);
    boundaryReplay->ShowSixerInfoPanel(false);
    // The curtain closes over the last ball's runs, which would otherwise burst on through it.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();
    Stop();
    replayPlayBackComplete = std::move(callback);
    curtain->Close(curtainEventType);
    // Chosen at once, but Update leaves it alone until BeginPlayBack sets isPlaying.
    replayer = KindOf(type);
    Utility::InvokeLater(
        this, [this, curtainEventType] { BeginPlayBack(curtainEventType); }, kCurtainSeconds);
}

void ReplayController::BeginPlayBack(Curtain::EventType curtainEventType) {
    // shownBefore runs parallel to disableObjects, so that list must keep its order until
    // StopPlayBack has read both.
    shownBefore.clear();
    for (const Ref<Node>& object : disableObjects) {
        shownBefore.push_back(object->ActiveSelf());
        object->SetActive(false);
    }
    for (const Ref<ObjectRecorder>& recorder : objectRecorders) recorder->PlayBack();
    brain->SetActive(true);
    // The times must be in place before the replayer starts, as a kind's Plan works from them: in
    // UltraEdgeReplay a delivery at 3 s puts half speed at 2 s and the end at 3.7 s.
    FillTimes();
    if (replayer) replayer->ReplayStarted(*this, curtainEventType);
    isPlaying = true;
    ShowStrips();
}

void ReplayController::FillTimes() {
    BallDeliveredTime = GetBallDeliveredTime();
    StumpHitTime = GetStumpHitTime();
    BallReachedBoundaryTime = GetBallReachedBoundaryTime();
    BallCaughtTime = GetBallCaughtTime();
    lastBallResult = GetLastBallResult();
    lastBallStrikerConfidence = GetLastBallStrikerConfidence();
}

void ReplayController::Update() {
    if (isPlaying && replayer) replayer->FocusCamera();
}

void ReplayController::StopPlayBack() {
    if (!isPlaying) return;
    // Cleared before the rest: ShowStrips reads it to take the strips away, and another call made
    // during the clean-up returns at the guard above.
    isPlaying = false;
    if (replayer) replayer->ReplayStopped();
    for (const Ref<ObjectRecorder>& recorder : objectRecorders) recorder->StopPlayBack();
    for (size_t i = 0; i < disableObjects.size(); ++i)
        disableObjects[i]->SetActive(i < shownBefore.size() ? shownBefore[i] : true);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    ShowStrips();
    brain->SetActive(false);
    Utility::InvokeLater(
        this,
        [this] {
            // The member is emptied before the call, so the callback runs once and may itself
            // start a replay with a new callback, which clearing the member afterwards would lose.
            if (const REPLAY_PLAY_BACK_COMPLETE done = std::exchange(replayPlayBackComplete, {}))
                done();
        },
        kCompletionDelay);
}

}  // namespace game

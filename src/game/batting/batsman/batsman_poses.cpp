/*
 * Poses the batsman for cut-scenes and reviews. `StartPose` saves his place, moves him to the
 * origin and plays a state; `StopPose` restores the place and fades into an idle. `PoseInPlace`
 * plays a state where he stands, so it needs no restoring. Cut-scenes and reviews each have a
 * single saved pose, so a start must be matched by its stop before the next start of its kind, or
 * the origin is saved as his place.
 */
#include "engine/animation/animator.h"
#include "game/batting/batsman/bat_reach.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/foundation/config/game_data.h"

namespace game {

std::string Batsman::Of(const BatsmanClips::Pair& pair, int index) {
    return index == 1 ? pair.first : index == 2 ? pair.second : "";
}

Batsman::SavedPose Batsman::MoveToOrigin() {
    const SavedPose pose{node->Position(), node->LocalScale(), node->Rotation(), isLeftHand};
    reach->Rest();
    // Resets position, rotation and scale to their defaults but keeps his handedness.
    PutBack({.isLeftHand = isLeftHand});
    return pose;
}

void Batsman::PutBack(const SavedPose& pose) {
    node->SetPosition(pose.position);
    node->SetRotation(pose.rotation);
    node->SetLocalScale(pose.scale);
    isLeftHand = pose.isLeftHand;
}

void Batsman::StartPose(const std::string& state) {
    currentState = State::Idle;
    beforeCutScene = MoveToOrigin();
    // Cleared only after `MoveToOrigin` has saved it, so that `StopPose` can bring a left-hander
    // back as one.
    isLeftHand = false;
    SetCostume(team);
    if (!state.empty()) animator->Play(state);
}

void Batsman::StopPose(const std::string& state, float fadeSeconds) {
    PutBack(beforeCutScene);
    SetCostume(team);
    animator->CrossFade(state, fadeSeconds);
}

void Batsman::PoseInPlace(const std::string& state) {
    currentState = State::Idle;
    animator->Play(state);
}

void Batsman::StartDRS() {
    beforeDRS = MoveToOrigin();
    animator->Play(isNonStriker ? clips.drsNonStrikerIdle : clips.drsStrikerIdle);
}

void Batsman::AppealDRS() {
    if (IsStriker()) animator->Play(clips.drsStrikerAppeal);
}

void Batsman::StopDRS() {
    // Only his place is restored; the clip that is playing runs on.
    PutBack(beforeDRS);
}

void Batsman::CutSceneBatsmanExitStart(BatsmanMood mood) {
    StartPose(mood == BatsmanMood::Shame   ? clips.exitShame
              : mood == BatsmanMood::Proud ? clips.exitProud
                                           : clips.exitFrustration);
}

void Batsman::CutSceneIdle() {
    animator->Play(clips.standIdle);
}

void Batsman::CutSceneBatsmenDiscussionNonStrikerAnimationStop() {
    StopPose(clips.standIdle);
    PlayNonStrikerIdle();
}

void Batsman::CutSceneBatsmenExitNeutralStart(int index) {
    // The empty name moves him without playing a state, as the trigger below chooses the clip.
    StartPose("");
    animator->SetTrigger(index == 1 ? "leavestriker" : "leavenonstriker");
}

void Batsman::CutSceneMatchWon(int index, Ref<Node> stump, int celebrationId) {
    StartPose(Of(celebrationId == BattingController::BATTING_TEAM_NAGIN_CELEBRATION
                     ? clips.naginMatchWon
                     : clips.matchWon,
                 index));
    if (index != 1 || !stump) return;
    // The parent is set first, because the zero pose is relative to it and so puts the stump in
    // his hand.
    stump->SetParent(rightHand);
    stump->SetLocalPose({}, {});
}

void Batsman::CutSceneStrikerFullCenturyStart(int variant) {
    constexpr int kCareerVariant = 2;
    StartPose(clips.strikerFullCentury.at(
        GameData::MatchFormat() == GameData::kFormatCareer ? kCareerVariant : variant));
}

void Batsman::BowledReaction() {
    constexpr float kFadeSeconds = 0.2f;
    // Undoes any other speed set on the animator, so the reaction plays at its normal pace.
    animator->speed = 1;
    animator->CrossFade("cut_sce_avatar_striker_bowled_rection", kFadeSeconds);
}

}  // namespace game

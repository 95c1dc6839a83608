/*
 * Stages a fielder for cut scenes and reviews. A typical scene stops his running coroutines, saves
 * his transform, moves him to the origin or to a given place, then plays a state picked by slot,
 * index or chance. RestoreCutScene later puts the saved transform back, once per save. Some scenes
 * skip the save or the stopping, so they lean on what ran before them. Reviews keep a separate
 * saved transform, which leaves a pending cut-scene save intact.
 */
#include "engine/animation/animator.h"
#include "engine/scene/objects.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

// A fielder's part in the staged scenes and the reviews. The fielding side hands out the slots.

namespace {

using C = FielderCutSceneClips;

constexpr auto kNoCupCelebration = "cut_sce_origin_fielder_my_career_no_cup_celebration_01";
constexpr auto kOverComplete = "overcomplete";
constexpr int kFirstSlot = 1, kLastSlot = 11, kLastHandShake = 6, kLastBikeRider = 3;
constexpr float kKeeperStanceTurn = 180;

/// The kinds that the fielding side hands to `CutSceneMatchWon`.
constexpr int kCommonCelebration = 1, kNaginCelebration = 2;

// Returns a reference, so the empty case needs a static string that outlives the call. An empty
// name makes PlayPose do nothing, and he carries on with his current animation.
const std::string& PickFrom(const std::vector<std::string>& names) {
    static const std::string none;
    return names.empty() ? none : Random().Pick(names);
}

// The index counts from zero, unlike the slots, which count from one. With three names, 2 gives
// the last, while 3 and -1 give the empty string.
const std::string& Entry(const std::vector<std::string>& names, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : none;
}

}  // namespace

// Slots are padded to two digits: base "x" gives "x_07" for 7 and "x_11" for 11. Slots 0 and 12
// give an empty name, which callers use as the sign that there is no pose.
std::string Fielder::SlotName(const std::string& base, int slot) {
    if (slot < kFirstSlot || slot > kLastSlot) return "";
    return fmt::format("{}_{}{}", base, slot < 10 ? "0" : "", slot);
}

// True means that a state was asked for. False means that there is no animator or no name, and
// that nothing has changed.
bool Fielder::PlayPose(const std::string& state) {
    if (!animator || state.empty()) return false;
    Play(state);
    return true;
}

// Both coroutines are stopped before the change to Idle, so that neither runs on beneath the
// scene.
void Fielder::PrepareForPose() {
    doStumpHitCoroutine.Stop();
    doRunOutCoroutine.Stop();
    ChangeState(State::Idle);
}

// Each call overwrites the last save. Between two scenes that move him there must be a restore, or
// the second saves the staged transform as the one to go back to.
void Fielder::SaveCutScene() {
    beforeCutScenePosition = node->Position();
    beforeCutSceneRotation = node->Rotation();
    beforeCutSceneScale = node->LocalScale();
    hasCutSceneSave = true;
}

void Fielder::ToOrigin() {
    node->SetPosition({});
    // The identity quaternion, with w first.
    node->SetRotation({1, 0, 0, 0});
    node->SetLocalScale({1, 1, 1});
}

void Fielder::ToPlace(const Node& place) {
    node->SetPosition(place.Position());
    node->SetRotation(place.Rotation());
    // The scale is set to one and not taken from the place, so a scaled marker does not resize
    // him.
    node->SetLocalScale({1, 1, 1});
}

void Fielder::RestoreCutScene() {
    // The flag makes a second restore do nothing, so he is not pulled back to an old place after
    // he has moved on.
    if (!hasCutSceneSave) return;
    hasCutSceneSave = false;
    node->SetPosition(beforeCutScenePosition);
    node->SetRotation(beforeCutSceneRotation);
    node->SetLocalScale(beforeCutSceneScale);
}

// Anyone but the bowler keeps the animation that he is in.
void Fielder::PlayFieldingAnimation() {
    if (IsBowler()) PlayStand();
}

// Spin has a single ready pose. Against pace, a draw of 0 picks the hand wave and any other draw
// the plain pose.
void Fielder::PlayKeeperReady() {
    if (fielderController->isSpinBowling) return (void)PlayPose(keeperSlowBallReadyAnimationStr);
    PlayPose(Random().Range(0, 3) == 0 ? keeperFastBallWaveHandReadyAnimationStr
                                       : keeperFastBallReadyAnimationStr);
}

// Must run before v1CupCelebrationAnimationStr is read. The choice overwrites that field, so it
// outlasts the scene; unknown names and the remaining team types leave the field as it stands.
void Fielder::ChooseCupCelebration() {
    const std::string teamType =
        platform::Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    const GameData::TeamType* type = GameData::TeamTypes.Find(teamType);
    if (!type) return;
    using enum GameData::TeamType;
    switch (*type) {
        case STREET:
        case SCHOOL:
        case CLUB: v1CupCelebrationAnimationStr = liftPlayerCupCelebrationAnimatonStr; break;
        case CSL:
        case ICL: v1CupCelebrationAnimationStr = v2CupCelebrationAnimationStr; break;
        default: break;
    }
}

void Fielder::DropCup() {
    DestroyNow(CupObj);
    CupObj = nullptr;
}

void Fielder::CutSceneFielderEntryStart(int index) {
    PrepareForPose();
    // Saved before the move; the other way round, the origin would be what RestoreCutScene brings
    // back.
    SaveCutScene();
    ToOrigin();
    PlayPose(cutSceneClips.Of(C::kEntry, index));
}

// He warms up where he stands, so nothing is saved or moved.
void Fielder::CutSceneFielderWarmUpStart() {
    PrepareForPose();
    IsBowler() ? PlayStand() : (void)PlayPose(PickFrom(fielderWarmUpAnimationsStr));
}

void Fielder::CutSceneFielderWarmUpStop() {
    if (IsKeeper()) return PlayKeeperReady();
    PlayFieldingAnimation();
}

void Fielder::CutSceneBatsmanRelaxingStop() {
    if (IsKeeper()) return PlayKeeperReady();
    PlayFieldingAnimation();
}

// Does not stop the coroutines or change his state, unlike the entry. The count serves as a
// zero-based index into the reactions, not as a slot.
void Fielder::CutSceneFielderSledging(int count) {
    SaveCutScene();
    ToOrigin();
    PlayPose(Entry(fielderReactionToBowlerSledgingAnimationStr, count));
}

void Fielder::CutSceneFieldersCupCelebration(int index, Ref<Node> cup) {
    ToOrigin();
    ChooseCupCelebration();
    // Slots outside 1 to 11 leave here, already moved to the origin but with no cup touched.
    if (!PlayPose(SlotName(v1CupCelebrationAnimationStr, index))) return;
    // Nothing to lift without a cup.
    if (index != kFirstSlot || !cup) return;
    // Destroys the cup of an earlier celebration first, so that a repeat does not leave two in his
    // hand.
    DropCup();
    CupObj = Instantiate(cup, rightHand, Keep::Local);
    CupObj->SetLocalPose({}, {1, 0, 0, 0});
    CupObj->SetActive(true);
}

void Fielder::CutSceneFieldersMoMCelebration(int index) {
    ChooseCupCelebration();
    const std::string pose =
        index == kFirstSlot ? kNoCupCelebration : SlotName(v1CupCelebrationAnimationStr, index);
    // A slot past the last has no pose: he stays where he stands.
    if (pose.empty()) return;
    ToOrigin();
    PlayPose(pose);
}

void Fielder::CutSceneFieldersCapPresentation(int index) {
    // The name is built before the move, so that a slot with no pose leaves him where he is.
    const std::string pose = SlotName(capPresentationAnimStr, index);
    if (pose.empty()) return;
    ToOrigin();
    PlayPose(pose);
}

void Fielder::CutSceneDressingRoomCupCelebration(int index, Ref<Node> /*cup*/) {
    ToOrigin();
    // The cup parameter is ignored; a cup still in his hand from the celebration is destroyed.
    DropCup();
    PlayPose(SlotName(dressingRoomHappyCelebration, index));
}

void Fielder::CutSceneDressingRoomSad(int index, Ref<Node> /*cup*/) {
    ToOrigin();
    DropCup();
    PlayPose(SlotName(dressingRoomSad, index));
}

void Fielder::CutSceneRetireBatsmanGaurdOfHonor(int index) {
    SaveCutScene();
    ToOrigin();
    PlayPose(SlotName(fieldersGaurdOfHonorAnimationStr, index));
}

void Fielder::CutSceneFielderCheeringStart(int index) {
    PrepareForPose();
    SaveCutScene();
    ToOrigin();
    PlayPose(cutSceneClips.Of(C::kCheer, index));
}

void Fielder::CutSceneRetireBatsmanExit(int index) {
    SaveCutScene();
    ToOrigin();
    PlayPose(SlotName(fieldersRetireBatsmanExitAnimationStr, index));
}

void Fielder::CutSceneBikeRideCeleb(int index) {
    SaveCutScene();
    ToOrigin();
    DropCup();
    // Only slots 1 to 3 have a clip, so one fixed zero is padding enough: 2 ends in "_02". Other
    // slots are still moved to the origin and lose their cup.
    if (index >= kFirstSlot && index <= kLastBikeRider)
        PlayPose(fmt::format("{}_0{}", bikeRideCelebration, index));
}

void Fielder::CutSceneFielderNotHappyStart() {
    PrepareForPose();
    PlayPose(PickFrom(fielderNotHappyAnimationStr));
}

void Fielder::CutSceneBowlerFieldSetupStart(Ref<Node> bowlerPlace) {
    PrepareForPose();
    SaveCutScene();
    // The place is dereferenced unchecked here and in the other scenes that take one, so callers
    // must pass a node.
    ToPlace(*bowlerPlace);
    PlayPose(bowlerFieldSettingAnimationStr);
}

void Fielder::CaptainBowlerDiscussionCaptainAnimationStart(Ref<Node> captainPlace, int animIndex) {
    PrepareForPose();
    SaveCutScene();
    ToPlace(*captainPlace);
    PlayPose(Entry(captainBowlerDiscussionCaptainAnimationStr, animIndex));
}

void Fielder::CaptainBowlerDiscussionBowlerAnimationStart(Ref<Node> bowlerPlace, int animIndex) {
    PrepareForPose();
    SaveCutScene();
    ToPlace(*bowlerPlace);
    PlayPose(Entry(captainBowlerDiscussionBowlerAnimationStr, animIndex));
}

void Fielder::CutSceneFieldersExitNeutralStart(int index) {
    PrepareForPose();
    SaveCutScene();
    ToOrigin();
    PlayPose(cutSceneClips.Of(C::kExitNeutral, index));
    // Set after the pose is asked for, and whether or not one was played.
    if (animator) animator->SetTrigger(kOverComplete);
}

void Fielder::CutSceneMatchLost(int index) {
    PrepareForPose();
    SaveCutScene();
    ToOrigin();
    PlayPose(cutSceneClips.Of(C::kExitLost, index));
}

// The overload without a slot uses the keeper's own clips. An id that is neither of the two kinds
// plays nothing, though he has been moved to the origin by then.
void Fielder::CutSceneMatchWon(Ref<Node> /*stump*/, int celebrationId) {
    PrepareForPose();
    SaveCutScene();
    ToOrigin();
    if (celebrationId == kNaginCelebration) {
        PlayPose(cutSceneClips.keeperExit_NaginWon_11_AnimationStr);
    } else if (celebrationId == kCommonCelebration) {
        PlayPose(cutSceneClips.keeperExit_Won_11_AnimationStr);
    }
}

void Fielder::CutSceneMatchWon(int index, int celebrationId) {
    PrepareForPose();
    SaveCutScene();
    ToOrigin();
    if (celebrationId == kNaginCelebration) {
        PlayPose(cutSceneClips.Of(C::kExitNaginWon, index));
    } else if (celebrationId == kCommonCelebration) {
        PlayPose(cutSceneClips.Of(C::kExitWon, index));
    }
}

void Fielder::CutSceneHandShake(int index) {
    ChangeState(State::Idle);
    SaveCutScene();
    ToOrigin();
    if (index >= kFirstSlot && index <= kLastHandShake) {
        // The table holds pointers to members and counts from zero, so index 6 reads entry 5. From
        // 7 on, fielders take the exit clips of a lost match instead.
        PlayPose(cutSceneClips.*C::kHandShake[index - 1]);
    } else {
        PlayPose(cutSceneClips.Of(C::kExitLost, index));
    }
}

void Fielder::CutSceneHatrickWicketsStart(Ref<Node> bowlerPlace) {
    PrepareForPose();
    SaveCutScene();
    ToPlace(*bowlerPlace);
    PlayPose(bowlerHatrickWicketAnimationStr);
}

void Fielder::CutSceneFielderHappy() {
    PrepareForPose();
    PlayPose(PickFrom(fielderHappyAnimationsStr));
}

void Fielder::CutSceneWicketKeeping(bool isLeftHand, bool isSpin) {
    const Ref<Node> stance =
        isLeftHand ? (isSpin ? keeperSpinBowlingLeftPosition : keeperFastBowlingLeftPosition)
                   : (isSpin ? keeperSpinBowlingRightPosition : keeperFastBowlingRightPosition);
    node->SetPosition(stance->Position());
    // A fixed half turn about the vertical; the stance node gives the position but not the
    // rotation.
    node->SetRotation(math::Euler(0, kKeeperStanceTurn, 0));
    // The scale comes from the latest SaveCutScene, so one must have run before. The save itself
    // stays pending.
    node->SetLocalScale(beforeCutSceneScale);
    PlayPose(keeperReadyAnimationStr);
}

void Fielder::StartDRS() {
    ChangeState(State::Idle);
    // Kept in fields of its own, so that a review does not overwrite what a cut scene has saved.
    beforeDRSPosition = node->Position();
    beforeDRSRotation = node->Rotation();
    beforeDRSScale = node->LocalScale();
    ToOrigin();
    PlayPose(IsBowler()   ? drsBowlerIdleAnimationStr
             : IsKeeper() ? drsKeeperIdleAnimationStr
                          : drsFielderIdleAnimationStr);
}

// Changes the pose alone; StartDRS has already put him at the origin.
void Fielder::AppealDRS() {
    PlayPose(IsBowler()   ? drsBowlerAppealAnimationStr
             : IsKeeper() ? drsKeeperAppealAnimationStr
                          : drsFielderAppealAnimationStr);
}

// Has no flag to guard it, so it must follow a StartDRS. Only the transform goes back; the review
// pose stays until something else plays.
void Fielder::StopDRS() {
    node->SetPosition(beforeDRSPosition);
    node->SetRotation(beforeDRSRotation);
    node->SetLocalScale(beforeDRSScale);
}

}  // namespace game

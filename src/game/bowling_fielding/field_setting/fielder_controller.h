#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/bowling_fielding/fielders/fielder.h"

namespace game {

class BattingController;
class Bowling;
class BowlingController;
class CameraManager;
class CatchPoint;
class FieldingProfileSelector;
class MatchManager;
class NewKeeper;
class Stump;
class StumpController;
class XMLGamePlayers;

/// The fielding side: its eleven characters and their records, the profile for each ball, and the
/// keeper's take of a ball that nobody hit.
class FielderController : public Behaviour {
public:
    using FieldingGapAngle = game::FieldingGapAngle;
    using Fielders = std::vector<Ref<Fielder>>;
    using FielderMessage = game::FielderMessage;

    /// A throw that has passed its target by this squared distance is an overthrow.
    static constexpr float OVERTHROW_SQR_RANGE = 1000;

    Ref<BattingController> battingController;
    Ref<StumpController> stumpController;
    /// One bowler, one keeper and nine others, who take a profile's locations in this order.
    Fielders fielders;
    Ref<Fielder> bowler, keeper;
    Ref<NewKeeper> newKeeper;
    /// The direct throw, the one that bounces, and a ball that runs from the hand.
    Ref<BallPath> bpThrow, bpThrowpitch, catchMiss;
    Ref<FieldingProfile> fieldingProfile;
    std::vector<Ref<FieldingProfile>> selectableFieldingProfiles;
    Fielders backupFielders;
    int inFieldersCount = 0, outFieldersCount = 0;
    bool isSpinBowling = false, isBallMissedByBatsman = false;

    // ---- The roster.
    void AssignPlayers(const XMLGamePlayers& gamePlayers, const MatchPlayer& bowlerProfile,
                       TeamRole playerTeam);
    void AssignFaceToPlayers(const XMLGamePlayers& gamePlayers, TeamRole playerTeam);
    /// The fielder who had that record takes the old bowler's.
    void SelectBowler(const MatchPlayer& newBowlerProfile);
    /// A keeper goes to the place of the side's last player, within the roster.
    void AssignCostumeToTeam(const MatchTeam& team);
    /// The one kit that the side last dressed wears: its last record's.
    Asset<Material> SideKit() const;
    /// Puts the man or the woman in the roster's place for the bowler.
    void SetBowlerCharacter(Ref<Fielder> character);
    Ref<Fielder> GetDRSCaptainOrFielder() const;

    // ---- Reviews. The bowler, the keeper and the side's captain act them out.
    void StartDRS();
    void StopDRS();
    void AppealDRS();
    void StopKeeperDRSAndResetKeeper();
    void StopBowlerDRSAndResetKeeper();

    // ---- Staged scenes (fielder_controller_cut_scenes.cpp). Each hook walks the roster and hands
    // every fielder his slot in the scene, or picks one out; it keeps nothing of its own.
    static constexpr int BOWLING_TEAM_COMMON_CELEBRATION = 1, BOWLING_TEAM_NAGIN_CELEBRATION = 2;
    void CutSceneFieldersEntryBegin();
    void CutSceneFieldersEntryEnd();
    void CutSceneFieldersRelaxingBegin();
    void CutSceneFieldersRelaxingEnd();
    void CutSceneBatsmanRelaxingBegin();
    void CutSceneBatsmanRelaxingEnd();
    void CutSceneFieldersCheeringBegin();
    void CutSceneFieldersCheeringEnd();
    void CutSceneFieldersGaurdOfHonor();
    void CutSceneFieldersGaurdOfHonorEnd();
    void CutSceneFieldersExitNeutralBegin();
    void CutSceneFieldersExitNeutralEnd();
    void CutSceneMatchLost();
    void CutSceneHandShake();
    void CutSceneFieldersReactingToSledging();
    void CutSceneFieldersReactingToSledgingEnd();
    void CutSceneFieldersCupCelebration(Ref<Node> cup);
    void CutSceneFieldersDressingRoomCelebration(Ref<Node> cup);
    void CutSceneFieldersDressingRoomSad(Ref<Node> cup);
    void CutSceneFieldersMoMCelebration();
    void CutSceneFieldersCapPresentation();
    void CutSceneFieldersRetireBatsmanExit();
    void CutSceneBikeRideCeleb();
    void CutSceneMatchWon(Ref<Node> stump);
    /// Hands back who plays the captain (his stand-in when the captain bowls) and the bowler.
    void CutSceneCaptainBowlerDiscussionBegin(Ref<Node> captainPosition, Ref<Node> bowlerPosition,
                                              Ref<IPlayer>& captain, Ref<IPlayer>& bowlerOut);
    void CutSceneCaptainBowlerDiscussionEnd(Ref<IPlayer> captain, Ref<IPlayer> bowlerIn);
    Ref<IPlayer> CutSceneCaptainNotHappyBegin();
    Ref<IPlayer> CutSceneCaptainNotHappyEnd();
    Ref<IPlayer> CutSceneBowlerNotHappyBegin();
    Ref<IPlayer> CutSceneBowlerNotHappyEnd();
    void CutSceneFielderNotHappyBegin(Ref<Fielder> fielder) {
        fielder->CutSceneFielderNotHappyStart();
    }
    void CutSceneFielderNotHappyEnd(Ref<Fielder> fielder) {
        fielder->CutSceneFielderNotHappyStop();
    }
    Ref<IPlayer> CutSceneBowlerFieldSetupBegin(Ref<Node> bowlerPlace);
    Ref<IPlayer> CutSceneBowlerFieldSetupEnd();
    void CutSceneHatrickWicketsBegin(Ref<Node> bowlerPlace);
    void CutSceneHatrickWicketsEnd();
    void CutSceneKeeperUltraEdge(bool isLeftHand, bool isSpin);
    void SetShadows();
    void Enable(bool enable) { SetActive(enable); }
    void EnableFieldingMarkers(bool enable) { FiedlingPosMarkers->SetActive(enable); }
    void StopAllCouroutinesOfActiveFielders();

    // ---- The field.
    /// Works out the profiles that the coming over allows.
    void OverComplete(BowlingType bowlingType, MatchOvers oversType, int oversComplete);
    void InningsComplete();
    /// Among the selectable ones; any other index is ignored.
    void SelectFieldingProfile(int index);
    void SelectFieldingProfile(Ref<FieldingProfile> profile);
    void SelectManualFieldingProfile(Ref<FieldingProfile> profile);

    // ---- Each ball.
    void Ready();
    void BallDelivered(Ref<Ball> ball, Ref<Bowling> bowling);
    /// Results below a defence are ignored, so the keeper still ends that ball.
    void BallPlayed(Ref<Ball> ball, bool isLoft, float shotAngle, StrikeResult strikeResult,
                    Ref<BallPath> curBallPath, float curBallAngle);
    /// Puts it in the keeper's glove.
    void DisableBall();
    void UnAttendBall();
    void Reset();
    void HandleOverThrow(Vec3 destination, Ref<Fielder> thrower, Ref<Ball> ball);
    void CancelOverThrowCheck() { overThrowCorutine.Stop(); }
    void OverThrow();
    void StumpHit();
    void StopFielding();
    void WicketCelebrate();
    void WicketByFielder(Ref<Fielder> fielder);
    void Appeal(NodeOf appealTarget, Fielder::AppealType appealType);
    void HitStump(Ref<Stump> stump, Ref<Ball> ball);
    bool IsBatsmanRunning() const;
    bool CanFielderCatchBall() const;
    bool CanFielderCatchBall(bool /*isKeeper*/) const { return CanFielderCatchBall(); }
    void BeginNextBall();

    // ---- The older chase, which nothing in a match starts. Once `RetrieveBall` has chosen
    // who goes, every fielder that it called on takes a step of his chase each frame.
    /// Predicted for the ball of the chase.
    Vec3 ballLandingPoint, ballCatchingPoint;
    void RetrieveBall(Ref<Ball> ball);
    /// Adds him to the chase; true when he is the nearest to the line in the ring so far.
    bool ActivateFielder(Ref<Fielder> fielder, float angle);
    void SendMessageToActiveFielders(FielderMessage message, Ref<Fielder> sender);
    void BallMissedByFielder(Ref<Fielder> fielder, Ref<Ball> ball);
    /// The older chase books its catches in the match's own way; nothing more happens here.
    void BallCaughtByFielder(Ref<Fielder> /*fielder*/, Ref<Ball> /*ball*/) {}
    Ref<Fielder> GetInfieldCloseFielder(Ref<Ball> ball) const;
    Ref<Fielder> GetActiveFielderCloseToBallAngle() const;
    Ref<Fielder> GetCloseFielderExceptKeeperAndBowler(const Fielders& list, Ref<Ball> ball) const;
    /// The first that still chases.
    Ref<Fielder> GetActiveFielder() const;
    const Fielders& GetActiveFielders() const { return activeFielders; }
    bool IsFieldersActive() const { return bool(GetActiveFielder()); }
    /// Ends the chase of the last `RetrieveBall`.
    void StopOlderChase();

    // ---- Angles, which do not wrap at 360.
    /// For the striker's place and the sectors of his strokes.
    FieldingGaps Gaps() const;
    static float FindAngle(Vec3 from, Vec3 to) { return FieldingGaps::FindAngle(from, to); }
    const std::vector<FieldingGapAngle>& GetFieldingGapAngles(bool isBatsmanLeftHand,
                                                              FieldType type, GapSide side) const {
        return fieldingProfile->GetFieldingGapAngles(isBatsmanLeftHand, type, side);
    }
    const AngleMap& GetInfieldAngles(bool isBatsmanLeftHand, GapSide side) const {
        return fieldingProfile->GetInFieldingAngles(isBatsmanLeftHand, side);
    }
    const AngleMap& GetOutfieldAngles(bool isBatsmanLeftHand, GapSide side) const {
        return fieldingProfile->GetOutFieldingAngles(isBatsmanLeftHand, side);
    }
    bool IsInfielderInAngle(float angle) const {
        return IsInAngle(FieldPosition::Infield, angle, 3);
    }
    bool IsOutfielderInAngle(float angle) const {
        return IsInAngle(FieldPosition::Outfield, angle, 9);
    }
    bool IsSlipfielderInAngle(float angle) const {
        return IsInAngle(FieldPosition::Slip, angle, 9);
    }
    bool IsStrikerLeftHand() const;

private:
    void Awake() override;
    void Update() override;
    /// The walk of the cup, the dressing room and the guard of honour: the captain takes slot 1,
    /// everyone else the next from 2.
    void HandOutCeremonySlots(const std::function<void(Fielder&, int slot, bool withCup)>& pose);
    Ref<Fielder> FirstCaptain() const;
    bool IsPlayerOfTheMatch(const Fielder& fielder) const;
    bool IsInAngle(FieldPosition position, float angle, float tolerance) const;
    bool IsTimeForNewField() const;
    int ChooseComputerField() const;
    Routine StartNextBallBowling(Ref<Bowling> bowling);
    void PlanBackup(Ref<BallPath> path, float angle);
    Routine CheckOverThrow(Vec3 destination, Ref<Fielder> thrower, Ref<Ball> ball);

    Ref<MatchManager> matchManager;
    Ref<CameraManager> cameraManager;
    std::vector<FieldingProfile::Properties> fieldingProfileProperties;
    std::vector<Ref<FieldingProfile>> autoFieldingProfiles;
    Ref<FieldingProfile> manualFieldingProfile;
    Ref<FieldingProfileSelector> fieldingProfileSelector;
    Ref<Node> FiedlingPosMarkers;

    Fielders nineFielders;
    int lastFieldingIndex = -1, selectedFieldingProfileIndex = 0;
    /// Of this innings.
    int ballPlayCount = 0;
    bool ballPlayed = false, isLastBallLoftShot = false;
    float lastBallShotAngle = 0;
    /// A stunt moves the end of its path, which is put back before the next ball.
    Ref<BallPath> lastUsedBallPath;
    Vec3 lastBallPathPos;
    RoutineHandle keeperTake, overThrowCorutine;
    /// The bounds beyond which a ball is not chased.
    OptionalRef<Collider> boundaryCollider;
    Fielders activeFielders;
    float closeFielderAngle = Fielder::FIELDER_ANGLE;
    bool isOlderChaseRunning = false;

    REFLECT(FielderController, battingController, stumpController, fielders, newKeeper, bpThrow,
            bpThrowpitch, catchMiss, matchManager, cameraManager, fieldingProfileProperties,
            autoFieldingProfiles, manualFieldingProfile, fieldingProfileSelector,
            FiedlingPosMarkers, boundaryCollider);
};

}  // namespace game

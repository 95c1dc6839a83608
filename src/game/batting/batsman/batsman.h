#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman_clips.h"
#include "game/batting/batsman/batsman_shot_animations_xml.h"
#include "game/batting/batting_enums.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/i_player.h"
#include "game/foundation/players/match_player.h"
#include "game/match/match_enums.h"
#include "game/session/records/game_mode.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Texture;
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

class AIBatsman;
class AnimationHitPointFinder;
class Ball;
class BattingController;
class BatReach;
class BodyHitDetector;
class CharacterCustomizer;
class HitTrigger;
struct DropShotsProperty;

/// One batsman's figure: how he stands, plays his stroke, runs and is dressed.
class Batsman : public Behaviour, public IPlayer {
public:
    using ActionTime = game::ActionTime;
    using ShotDirectionStatus = game::ShotDirectionStatus;
    enum class State { Idle, Run, Out };
    enum class Destination { StrikerPoint, NonStrikerPoint };
    enum class BatsmanMarkerType { GREEN, RED, NONE };

    /// How one shot type is played.
    struct PlayProperty {
        PlayType playType{};
        /// Animator states, of which one is drawn.
        std::vector<std::string> animations;
        Ref<HitTrigger> hitTrigger;

        REFLECT(PlayProperty, playType, animations, hitTrigger);
    };
    struct SelectedShot {
        std::string animation;
        PlayType playType{};
        Ref<Node> grabPoint;
        float shotAngle = 0;
        ActionTime actionTime{};
        /// The ball's z at this ball's press, which places it within its grade.
        std::optional<float> pressedAtZ;
        /// Where the bat is on its way to meet the ball; unset for a stroke that will miss, and
        /// after the hit frame.
        std::optional<Vec3> meeting;
        /// The hit frame has been judged: a replay that plays the clip again must not judge the
        /// ball a second time, nor call a held catch a miss.
        bool judged = false;
    };

    /// The animated model below this node, and its animator.
    Ref<Node> goBatsman;
    Ref<Animator> animator;
    Ref<Node> batTip;
    Ref<AIBatsman> aiBatsman;

    int id = 0;
    bool isNonStriker = false, isLeftHand = false, isPremiumPlayer = false;
    /// Bats left for his shadow's sake, whether or not he is mirrored.
    bool isThisLeftHand = false;
    /// From where the frame leaves the blob shadow; the left-hander's lies on the positive side.
    Vec3 offset_Shadow{-1.5f, 0, 0};
    State currentState{};
    /// The end that he stands at or is running to.
    StumpLocation targetStump{};
    /// The stroke at hand is a card's special shot. The second is cleared once it has been scored.
    bool isSpecialShot = false, isSplshotForScore = false;
    /// Boundaries beyond the pot's caps: left for special shots, and granted to a premium player.
    int maxSplShotSixCount = 0, maxSplShotFourCount = 0, maxPremPlayerSixCount = 0,
        maxPremPlayerFourCount = 0;
    /// Seconds from the start of the last stroke to its contact.
    float lastPlayedAnimFrameTime = 0;
    /// Against the bowler of the over, 0 to 1.
    float powerAgainstBowler = 0;

    Ref<Node> Avatar() const override { return node; }
    Ref<Node> LookTarget() const override { return node; }
    /// Levelled in a normalised pot.
    MatchPlayer GetProfile() const override { return playerProfile.Normalize(); }
    void UpdateProfile(const MatchPlayer& profile) override { playerProfile = profile; }
    Vec3 GetBallThrowTarget() const override { return node->Position(); }
    static PlayerType GetPlayer() { return PlayerType::Batsman; }
    bool IsStriker() const { return !isNonStriker; }
    /// He has begun his stroke at the ball at hand.
    bool HasPlayed() const { return ballPlayed; }
    /// He let the ball at hand go by without a stroke: it came within the leave distance first.
    bool HasLeft() const { return ballLeft; }

    // ---- The stroke.

    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Vec3 ballTarget,
                                            BallLength length, bool freeHit);
    void BallDelivered(Ref<Ball> ball);
    /// At most once a ball. Graded by where the ball was when the press that led here began
    /// (`ui::PressTime`), not when its frame came round.
    void PlayShot(PlayType playType, float shotAngle);
    /// The stroke has reached its hit frame: the bat meets the ball now or never.
    void BattingAnimationTrigger(const std::string& animationName);
    /// The ball has gone by.
    void BallFaced();
    void BodyHit(Ref<Ball> ball, BodyPart part, Vec3 hitPosition);

    /// Null when he has no such shot.
    const PlayProperty* GetPlayProperty(PlayType playType) const;
    const std::vector<PlayProperty>& GetPlayProperties() const { return playProperties; }
    ActionTime GetActionTime(NodeOf grabPoint, NodeOf ball) const;
    /// The same for the ball at that point.
    ActionTime GetActionTime(NodeOf grabPoint, Vec3 ball) const;
    /// Where the ball was at the press that is being handled, or now.
    Vec3 BallAtPress() const;
    /// The six values of z that part the grades: the World Cup's own, or the server's.
    static std::span<const float> TimingThresholds();
    const SelectedShot& GetSelectedShot() const { return selectedShot; }
    static bool CheckIsDefenseShot(PlayType playType);
    float GetAnimationFrameTime() const { return lastPlayedAnimFrameTime; }
    Ref<Ball> GetBallFromStriker() const { return ballDelivered; }
    float SqrDistanceTo(NodeOf other) const;
    /// To the point taken at his own height.
    float SqrDistanceTo(Vec3 point) const;
    void SetSpecialShotCount();
    void SetBatsmenPowerBasedOnBowlerPower(const MatchPlayer& bowler);

    // ---- At the crease.

    void ChooseTeam(TeamRole role) { team = role; }
    void Ready();
    /// Takes his place, as `Ready` does, and nothing else.
    void ChangePos();
    void UpdateSide(BowlingSide side);
    void Reset();
    void Move(SwipeTouch direction);
    /// The shuffle starts anew from where he stands.
    void SetBatsmanVector();
    void EnableHitDetectors(bool enable);
    void PlayStrikerIdleAnim();
    void DrinkWater();
    void Wicket();

    // ---- Running.

    void Run();
    bool CanReRun() const;
    void CancelRun();
    bool CanCancelRun() const;
    void IdleFromRun();
    void SwapDestinations();
    void SwapDestinationsForRevive() { SwapDestinations(); }
    /// Back to where he began the ball, however often he has run.
    void RestoreDestination();
    void SetRunningAndDiveSpeed(float run, float dive);
    bool GetDestinationReachedStatus() const { return destinationReached; }
    /// He neither dives nor eases up.
    static bool CanDive() { return false; }
    static bool ISRUNRELAX() { return false; }
    void BallReachingStump() { ballReachingStump = true; }
    /// One frame's step; true once he is there.
    bool MoveToLocation(Vec3 point, float speed);

    // ---- Looks.

    void SetProfile(const MatchPlayer& profile);
    void SetCostume(TeamRole role);
    /// Each of the two in the looks of his own player: the current batsman, or his partner.
    void SetWorldCupCostume();
    void LoadBat();
    /// The modes in which he carries the user's team bat rather than the default one.
    static bool CarriesTeamBat(GameMode mode);
    void DecideOnFakeShadow();
    void SetBatsmanMarker(BatsmanMarkerType type);
    Asset<Texture> GetCurrentBatTexture() const;
    Ref<Node> HelMet() const;
    /// Headgear from the older modes' kit shop: a cap or a hat in the team's colour stands in for
    /// the helmet until he puts that back on, or a new batsman is dressed in his place.
    void WearCap() { WearOnHead(kCapModel); }
    void WearHat() { WearOnHead(kHatModel); }
    void WearHelmet();
    /// The cap or hat on his head; unset while he wears the helmet.
    Ref<Node> Headwear() const { return headwear; }
    /// The blade of the shop's bat 1, 2 or 3 on the bat he holds.
    void SetBatTexture(int id);
    static bool IsBladePicture(const Asset<Texture>& picture);
    static constexpr auto kCapModel = "Models/Props/Cap", kHatModel = "Models/Props/Hat";

    // ---- Reviews and cut-scenes. A start puts him right-handed at the origin; its stop puts him
    // back. `index` is 1 or 2.

    void StartDRS();
    void AppealDRS();
    void StopDRS();
    void CutSceneBatsmenEntryStart(int index) { StartPose(Of(clips.entry, index)); }
    void CutSceneBatsmenEntryStop() { StopPose(clips.standIdle); }
    void CutSceneBatsmanExitStart(BatsmanMood mood);
    void CutSceneRetireBatsmanExitStart() { StartPose(clips.retireExit); }
    void CutSceneBatsmanExitStop() { StopPose(clips.standIdle); }
    void CutSceneIdle();
    void CutSceneBatsmanEnterStart() { StartPose(Random().Pick(clips.enter)); }
    void CutSceneRetireBatsmanEnterStart() { StartPose(Random().Pick(clips.retireEnter)); }
    void CutSceneNonRetireBatsmanEnterStart() { StartPose(Random().Pick(clips.nonRetireEnter)); }
    void CutSceneBatsmanEnterStop() { StopPose(clips.standIdle); }
    void CutSceneStrikerRelaxingStart() { PoseInPlace(Random().Pick(clips.relaxing)); }
    void CutSceneStrikerRelaxingStop() { PlayStrikerIdleAnim(); }
    void CutSceneBatsmenDiscussionStrikerAnimationStart() { StartPose(clips.discussionStriker); }
    void CutSceneBatsmenDiscussionStrikerAnimationStop() { StopPose(clips.strikerIdle, 0.05f); }
    void CutSceneBatsmenDiscussionNonStrikerAnimationStart() {
        StartPose(clips.discussionNonStriker);
    }
    void CutSceneBatsmenDiscussionNonStrikerAnimationStop();
    void CutSceneBatsmenExitNeutralStart(int index);
    void CutSceneBatsmenExitNeutralStop() { StopPose(clips.strikerIdle, 0.25f); }
    void CutSceneMatchWon(int index, Ref<Node> stump, int celebrationId);
    void CutSceneMatchLost(int index) { StartPose(Of(clips.matchLost, index)); }
    void CutSceneHandShake(int index) { StartPose(Of(clips.handShake, index)); }
    void CutSceneBatsmanHalfCenturyStart() { StartPose(clips.halfCentury); }
    void CutSceneBatsmanHalfCenturyStop() { StopPose(clips.standIdle); }
    void CutSceneStrikerFullCenturyStart(int variant);
    void CutSceneNonStrikerFullCenturyStart() { StartPose(clips.nonStrikerFullCentury); }
    void CutSceneBatsmanFullCenturyStop() { StopPose(clips.standIdle); }
    void CutSceneStrikerOutBegin() { PoseInPlace(clips.strikerOut); }
    void CutSceneBatsmanGaze() { PoseInPlace(clips.gazing); }
    void CutSceneStrikerReactingToSledgingBegin() { StartPose(clips.reactingToSledging); }
    void CutSceneStrikerReactingToSledgingEnd() { StopPose(clips.strikerIdle); }
    void BowledReaction();

private:
    struct SavedPose {
        Vec3 position, scale{1};
        Quat rotation;
        bool isLeftHand = false;
    };
    /// Where a run ends.
    struct RunGoal {
        Vec3 reachPoint, creaseLine;
    };

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool MayPlaySpecialShot() const;
    /// Unset when none of the user's fits this ball and direction.
    DropShotsProperty* ChooseSpecialShot();
    bool Fits(const DropShotsProperty& shot);
    void UseSpecialShot(DropShotsProperty& shot);
    Routine Swing();
    bool Connects(Vec3 bat, Vec3 ball) const;
    void LeaveBallWhenClose();
    void LeaveBall(float fadeSeconds);

    void ChooseStance();
    void TakePlace(Destination end);
    void PlayNonStrikerIdle();
    void Shuffle();
    const BatsmanClips::Running& RunClips(bool turning) const;

    void SetFaceTexture(const MatchPlayer& profile);
    void Wear(const std::string& jersey);
    void WearOnHead(const std::string& model);
    void WearPremiumKit();

    static std::string Of(const BatsmanClips::Pair& pair, int index);
    SavedPose MoveToOrigin();
    void PutBack(const SavedPose& pose);
    void StartPose(const std::string& state);
    void StopPose(const std::string& state, float fadeSeconds = 0);
    void PoseInPlace(const std::string& state);

    Ref<BattingController> battingController;
    Destination destination{};
    BatsmanClips clips;
    std::vector<PlayProperty> playProperties;
    Ref<BatReach> reach;
    Ref<AnimationHitPointFinder> animationHitPointFinder;
    /// The keys of the special shots that suit each length.
    std::vector<std::string> FullLengthShots, GoodLengthShots, ShotBallShots;
    std::vector<Ref<BodyHitDetector>> bodyHitDetectors;
    OptionalRef<ui::Slider> MovementSlider;
    Ref<CharacterCustomizer> characterCustomizer;
    /// For a figure that casts no shadow of its own.
    OptionalRef<Node> fakeShadow;
    Ref<SpriteRenderer> ringRenderer;
    Ref<Node> rightHand;

    MatchPlayer playerProfile;
    TeamRole team{};
    BowlingSide bowlingSide{};
    std::string stance;
    SavedPose beforeCutScene, beforeDRS;
    Ref<Node> headwear;

    ShotTimings shotTimings;
    Ref<Ball> ballDelivered;
    double ballDeliveryTime = 0;
    bool isBallDelivered = false, ballPlayed = false, ballLeft = false, bodyHit = false;
    SelectedShot selectedShot;
    /// Where the delivery passes him, on the ground.
    Vec3 deliveryLine;
    RoutineHandle swinging;
    BallLength CurrentDropShotLength{};

    SwipeTouch movementDirection = SwipeTouch::End;
    double movementDelay = 0;
    float slideLerp = 0, slideFromX = 0;

    Destination oldDestination{};
    RunGoal newGoal, oldGoal;
    float runSpeed = 45, diveSpeed = 55;
    bool destinationReached = true, cancelRun = false, wicket = false, ballReachingStump = false;

    REFLECT(Batsman, goBatsman, animator, batTip, aiBatsman, isNonStriker, isLeftHand,
            battingController, destination, clips, playProperties, reach, animationHitPointFinder,
            FullLengthShots, GoodLengthShots, ShotBallShots, bodyHitDetectors, MovementSlider,
            characterCustomizer, fakeShadow, ringRenderer, rightHand);
};

}  // namespace game

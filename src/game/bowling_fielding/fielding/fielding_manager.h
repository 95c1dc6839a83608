#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/prelude.h"
#include "game/session/records/game_mode.h"

namespace engine {
class Renderer;
class SphereCollider;
class Texture;
struct Material;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class Ball;
class BallPath;
class BattingJoystickPad;
class MatchManager;
class PremiumBoundaryCatcherProps;
class SingleFieldingProfileController;
class StrikeController;
class VEK_FielderController;
enum class BallpathType;

/// A pick-up that a running fielder may start when the ball lies within both bands.
struct FieldingAnimation {
    FielderAnimation animationFor{};
    bool isEnabled = true;
    float Anim_MinY = 0, Anim_MaxY = 0, Play_MinDistance = 0, Play_MaxDistance = 0;
    /// The highest is tried first.
    int ClipPriority = 0;

    REFLECT(FieldingAnimation, animationFor, isEnabled, Anim_MinY, Anim_MaxY, Play_MinDistance,
            Play_MaxDistance, ClipPriority);
};

/// Has the fielders act out the path that the stroke was given: sets the formation, chooses who
/// goes for the ball, drives them, and starts the catch. It also keeps the fielding cards.
class FieldingManager : public Behaviour {
public:
    using CatchType = game::CatchType;
    using Fielders = std::vector<Ref<VEK_FielderController>>;

    /// A card's catch. It needs a fielder at the position, and the stick in (`minAngle`,
    /// `maxAngle`].
    struct FusorCatchProperty {
        std::string CatchId;
        FieldingPositions fielderPosition{};
        float minAngle = 0, maxAngle = 0;
        /// Its name, as a picture.
        Asset<Sprite> img;

        REFLECT(FusorCatchProperty, CatchId, fielderPosition, minAngle, maxAngle, img);
    };

    static inline Ref<FieldingManager> _instance;

    Ref<StrikeController> strikeController;
    Ref<BattingJoystickPad> battingJoystickPad;
    Ref<BallPath> catchDropPath, OneBounceLoftFour, catchPath, NoFielderCatchSinglePath;
    /// Seconds from the stroke to the catch.
    float TimeForCatch = 3.2f, TimeForFlatCatch = 1.75f;
    /// Units a second.
    int fielderSpeed = 60;
    /// The bowler's is among them.
    Fielders allFielders;
    Ref<VEK_FielderController> bowlerFielder;
    Ref<Ball> cricketBall;
    Ref<Node> batsman;

    // ---- Set for each ball by the stroke, before the fielding starts.
    Ref<VEK_FielderController> CatchFielder, ForcedFieldingFielder, fusorCatchFielder;
    CatchType catchType{};
    /// The catch's clip starts when this many seconds are left.
    float catchTriggerValue = 0;
    int randomCelebration = 0;
    std::vector<int> catchtypeListIndex;
    bool InfielderCatch = false, flatCatch = false, isCatchDrop = false;
    int RunsAfterCatchDrop = 0;
    bool isFusorCatch = false, isFusorBoundaryCatch = false;
    std::string currBallFusorAnimation;
    Ref<PremiumBoundaryCatcherProps> fusorDoublePlayerCatch;
    int thisBallBoundaryCatchId = 0;

    // ---- The ball being fielded.
    /// What the ball is scored by.
    BallpathType _currBallPathType{};
    Ref<BallPath> currBallSplineMove;
    std::vector<Vec3> currPathPointList;
    Fielders _currSelectedFielder;
    Ref<VEK_FielderController> CatchMissFielder;
    bool isFielding = false;
    /// How near the ball comes before a catch over the head starts.
    float CatchAnimationDistance = 50;
    std::vector<int> NonRecursiveFielderCelbIndexList;

    // ---- This over.
    /// No catch has been dropped yet.
    bool CanPlayMissCatch = false;
    /// How often the user's cards may still catch the bot, and whether they do on this ball.
    int AIPreOverCatchCount = 0;
    bool isBotNftCatch = false;
    /// The jerseys of the user's bowler and of the one who bowls at the user.
    std::string OppoJersey = "Default", UserOppoBowler = "Default";
    Asset<Material> OppoBowlerMat;

    // ---- Each ball, in order.
    /// Chooses the formation; after 4 or 6, the one that best covers the last stroke.
    void ResetFielders(std::optional<int> currentRun = std::nullopt);
    void ResetFielderPositions();
    /// The field of the two-fielder ball card.
    void SetToNftFielding();
    void SetCurrentBallPathType(BallpathType type);
    /// The modes whose matches count each ball's runs into the match statistics: every mode whose
    /// result page shows the fours and sixes, the practice too.
    static bool ReportsFieldingStats(GameMode mode);
    void StartFielding(Ref<BallPath> path);
    void SetTargetFielderToMove(Fielders fielders, BallpathType type);
    void StopFielding() { isFielding = false; }
    void StopAllFielderMoving();
    void StopAllFielder();
    void StopAllFielderMovingExcept(const VEK_FielderController* keep);
    /// The other chasers stop, and are out of this ball.
    void LeaveBallTo(VEK_FielderController& fielder);
    /// Lets the ball run from the hand of the fielder who missed it.
    void StartCatchMiss(bool isDive);
    /// Starts the first pick-up that suits a ball at that point.
    bool CheckPlayableAnimations(VEK_FielderController& fielder, Vec3 point);
    float CatchTime(const VEK_FielderController& fielder, float x, float z) const;

    // ---- Where the fielders are. All leave the bowler out, and no angle wraps at 360.
    Ref<VEK_FielderController> GetNearestFielder(Vec3 point) const;
    /// The nearest, and one more who stands near the path.
    Fielders GetNearestFieldersList(Vec3 point) const;
    Ref<VEK_FielderController> GetTargetFielder() const { return _currSelectedFielder.at(0); }
    bool isAnyFielderInForcedWait() const;
    bool IsFlatInfieldCatch() const { return InfielderCatch && flatCatch; }
    /// The edge of the field that can be played on.
    float PlayableRadius() const;
    void SetFielderAngles();
    /// By the angles of the last `SetFielderAngles`.
    Ref<VEK_FielderController> GetCatchFielderInRange() const;
    Ref<VEK_FielderController> GetNearestFielderInAngle(bool isLoftShot, float shotAngleOriginal,
                                                        bool onlyInFielders) const;
    /// The first in the list within 350 units, not the nearest.
    Ref<VEK_FielderController> GetNearestOutFielderInAngle(Vec3 point) const;
    Ref<VEK_FielderController> GetNearestInFielderInAngle(Vec3 point) const;
    /// Only in-fielders count for a three, and only out-fielders for a four.
    bool IsAnyInFielderNearAngle(Vec3 point, BallpathType type) const;
    bool IsAnyFielderNearAngle(float shotAngleOriginal, bool onlyInfielders) const;
    bool IsAnyOutFielderNearAngle(float shotAngleOriginal) const;
    /// In (0, 360], from -z towards -x.
    static float Angle(float x, float y);

    // ---- Fielding cards.
    /// Reads the opponent's cards for this over.
    void SetFieldingNft();
    void SetMyFieldingNft(const std::vector<std::string>& keys);
    /// The catches that the stick's direction and the field allow.
    std::vector<std::string> CheckForFusorFielderCatch() const;
    std::vector<Ref<PremiumBoundaryCatcherProps>> CheckForFusorBoundaryCatch() const;
    Ref<VEK_FielderController> GetFusorCatchFielder(std::string_view catchId) const;
    void SetToFusorBoundaryCatch(float delay) { Invoke("DelayBoundaryCatchCamera", delay); }
    /// Uses the card up, and tells the opponent whose card it was.
    void RecordFusorCatch(int catchId, std::string fieldPosition);
    void ShowCatchName(int value, bool isBoundaryCatch, Asset<Sprite> sprite);
    /// Shows, in the inset, the user's card catching the opponent.
    void ShowOppoFielderCatch(Vec3 point, int catchId);
    void ShowOppoFielderBoundaryCatch(int catchId);
    void AimOppoFielderCamera() { OppoFielderCamera->LookAt(OppoFieldercameraLookAt->Position()); }
    void OffDisplay();
    void OffBoundaryDisplay();
    void SetOffAllFusorBoundaryFielder();
    /// By chance, one of the user's cards catches the bot.
    void FakeBotNftFielding(int percentage);
    void SetFieldersMiniMapColor();
    void SetBoundaryFieldersMiniMapColor();
    void SetAllMinimapToDefault();

    // ---- Kit.
    void SetJerseyForFielders(const Asset<Material>& material);
    /// Of the inset's fielder.
    void SetJersey(const Asset<Material>& material);
    void SetOpponentFielderjersey(const std::string& jersey);
    void SetFusorFielderJersey(const Asset<Material>& material);
    void SetAllFusorFielderJersey(const Asset<Texture>& texture);
    void SetFusorOppoFielderJersey(const Asset<Texture>& texture);
    void SetPremiumOppoJersey(const Asset<Texture>& texture);
    void SetPremiumBoundaryFielderJersey(const std::string& path);

    void Play_Wicket_ScrollUVAnimation(float delay);
    void HideAllFielders();
    void PlayCelebration();
    void StopAllFielderLooKat();
    const std::vector<Ref<SingleFieldingProfileController>>& GetAllFieldingProfiles() const {
        return fieldingProfiles;
    }
    std::string GetCurrSelectedFieldingName() const;

private:
    using Props = std::vector<Ref<PremiumBoundaryCatcherProps>>;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    Ref<SingleFieldingProfileController> FormationNearest(Vec3 point) const;
    void PlaceFielders(const SingleFieldingProfileController& formation);
    bool IsCatchDue(const VEK_FielderController& fielder) const;
    void KeepChasersApart(VEK_FielderController& fielder);
    bool isFielderNearPath(const VEK_FielderController& fielder) const;
    /// The first but the bowler that passes the test.
    Ref<VEK_FielderController> FirstFielder(
        const std::function<bool(const VEK_FielderController&)>& test) const;
    float AngleFromBatsman(const VEK_FielderController& fielder) const;

    Ref<VEK_FielderController> FielderAt(FieldingPositions position) const;
    bool IsCatchOpen(FieldingPositions position, float minAngle, float maxAngle) const;
    const FusorCatchProperty* FindCatch(std::string_view catchId) const;
    void ShowName(ui::Image& image, int catchValue) const;
    void MarkOnMiniMap(std::string_view catchId, FieldingPositions position);
    void CatchBotAtTheRope();
    void CatchBotInTheField();
    void DelayBoundaryCatchCamera();
    void DelayForBotDisplay() { ShowOppoFielderCatch(botPosition, botId); }
    void DelayBoundaryBotDisplay() { ShowOppoFielderBoundaryCatch(boundBotId); }

    Ref<MatchManager> matchManager;
    std::vector<Ref<SingleFieldingProfileController>> fieldingProfiles;
    Ref<SingleFieldingProfileController> nftFieldingProfile;
    std::vector<FieldingAnimation> fieldingAnimations;
    Ref<SphereCollider> boundaryObjCollider;
    /// A fielder within this many metres of the path may join the chase.
    float fieldingRadius = 30;
    /// Units to a metre.
    float GameScale = 10;

    std::vector<FusorCatchProperty> fusorCatchPropertyList;
    std::vector<std::string> boundaryCatchids;
    /// On the field, and in the inset; the two share their ids.
    Props premiumBoundaryPropsList, OppopremiumBoundaryPropsList;
    Ref<ui::Image> FieldingNftName, OppoUsedFieldingNftName;
    Ref<Node> OppoFielderDisplay, go_OppoFielder, OppoFielderCamera, OppoFieldercameraLookAt;
    std::vector<Ref<Renderer>> costumeRenderer;
    Asset<Material> premiumMaterial;

    int selectedFieldingID = 0;
    /// The catcher waits where he stands.
    bool isForcedCatch = false;
    /// The catch has started.
    bool playedOnce = false;
    float catchReachTime = 3.2f;
    int botId = 0, boundBotId = 0;
    Vec3 botPosition{361, 0, -117};

    REFLECT(FieldingManager, strikeController, battingJoystickPad, catchDropPath, OneBounceLoftFour,
            catchPath, NoFielderCatchSinglePath, TimeForCatch, TimeForFlatCatch, fielderSpeed,
            cricketBall, matchManager, fieldingProfiles, nftFieldingProfile, fieldingAnimations,
            boundaryObjCollider, fieldingRadius, GameScale, fusorCatchPropertyList,
            boundaryCatchids, premiumBoundaryPropsList, OppopremiumBoundaryPropsList,
            FieldingNftName, OppoUsedFieldingNftName, OppoFielderDisplay, go_OppoFielder,
            OppoFielderCamera, OppoFieldercameraLookAt, costumeRenderer, premiumMaterial,
            DelayBoundaryCatchCamera, DelayForBotDisplay, DelayBoundaryBotDisplay, OffDisplay);
};

}  // namespace game

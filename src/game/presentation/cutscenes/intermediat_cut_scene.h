#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/cutscenes/dugout_players.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class Ball;
class BattingController;
class BowlingController;
class CameraManager;
class Curtain;
class DugoutManager;
class FielderController;
class IPlayer;
class MatchManager;

/// The scenes between two balls: a fielder's displeasure, the striker loosening up, the batsmen's
/// talk, the field being set, the bowler's words, the cheerleaders, the dugout, a text mown into
/// the grass and the commentary box.
class IntermediatCutScene : public Behaviour {
public:
    using SCENE_FINISH_CALLBACK = std::function<void()>;
    enum class Scene {
        BowlerNotHappy,
        CaptainNotHappy,
        StrikerRelaxing,
        BatsmenDiscussion,
        BowlerSettingField,
        CaptainBowlerDiscussion,
        CheerLeaders4,
        CheerLeaders6,
        CommentaryDiscussion,
        BowlerSledingBatsman,
        BatsmanSledgingBowler,
        CameraFocusGrass,
        Dugout_Neutral,
        Dugout_Happy,
        Dugout_Win,
        Dugout_Wicket,
        Dugout_Discussion,
        Dugout_Century,
        BowlerFaceOffChallengeBatsman
    };
    enum class PlayerNotHappy { Bowler, Captain };

    static constexpr float BOWLER_NOT_HAPPY_SHOW_TIME = 2.5f, STRIKER_RELAX_SHOW_TIME = 5,
                           BOWLER_FIELD_SETUP_SHOW_TIME = 8,
                           CAPTAIN_BOWLER_DISCUSSION_SHOW_TIME = 8,
                           BATSMEN_DISCUSSION_SHOW_TIME = 7, CHEER_LEADERS_DANCE_SHOW_TIME = 4.5f,
                           COMMENTARY_SHOW_TIME = 3, BOWLER_SLEDGING_BATSMAN_SHOW_TIME = 22,
                           BATSMAN_SLEDGING_BOWLER_SHOW_TIME = 22, CAMERAFOCUS_SHOW_TIME = 3.5f,
                           DUGOUT_SHOW_TIME = 4.5f;

    /// Any scene but the commentary box, in place of one that is running.
    void StartScene(Scene scene, SCENE_FINISH_CALLBACK callback);
    /// The commentary box, which may run beside another scene.
    void StartCommentaryScene(Scene scene, SCENE_FINISH_CALLBACK callback,
                              CommentryManager::Comment comment);
    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }
    Routine DisableObjAfterDelay(Ref<Node> object, float delay);
    void SetCommentaryLightingON() { stage.TurnSun(dirLightSun, {130, 140, 0}); }
    void SetCommentaryLightingOFF() { stage.RestoreSun(); }
    /// The dugout's reaction in each of the dugout's scenes.
    static DugoutPlayers::Reaction DugoutReaction(Scene scene);

private:
    using Reaction = DugoutPlayers::Reaction;

    Routine SceneRoutine(Scene scene, SCENE_FINISH_CALLBACK callback);
    Routine PlayerNotHappyScene(PlayerNotHappy who, SCENE_FINISH_CALLBACK callback);
    Routine StrikerRelaxingScene(SCENE_FINISH_CALLBACK callback);
    Routine BatsmenDiscussionScene(SCENE_FINISH_CALLBACK callback);
    Routine BowlerFieldSetupScene(SCENE_FINISH_CALLBACK callback);
    Routine CaptainBowlerDiscussionScene(SCENE_FINISH_CALLBACK callback);
    Routine CheerLeadersScene(SCENE_FINISH_CALLBACK callback);
    Routine SledgingScene(bool byBowler, SCENE_FINISH_CALLBACK callback);
    Routine CameraFocusGrassScene(SCENE_FINISH_CALLBACK callback);
    Routine DugoutScene(Reaction reaction, SCENE_FINISH_CALLBACK callback);
    Routine CommentaryScene(SCENE_FINISH_CALLBACK callback, CommentryManager::Comment comment);
    void DropBall();
    /// The two kinds of scene share the match: the first to come takes note of it, and the last
    /// to go gives it back, whichever order they end in.
    void TakeStage(unsigned holder);
    void LeaveStage(unsigned holder);
    void Finish(const SCENE_FINISH_CALLBACK& callback);
    /// The scene could not find its player: said, and called back at once.
    void NotFound(const SCENE_FINISH_CALLBACK& callback);

    Ref<Node> batsmanRelaxingBowlerPosition, bowlerFieldSettingBowlerPosition,
        captainBowlerDiscussionCaptainPosition, captainBowlerDiscussionBowlerPosition,
        captainBowlerDiscussionStagePosition, captainBowlerDiscussionLookTarget;
    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<FielderController> fielderController;
    Ref<BowlingController> bowlingController;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    OptionalRef<Curtain> curtain;
    Ref<CommentryManager> commentryManager;
    OptionalRef<DugoutManager> dugoutManager;
    OptionalRef<Node> grass3DTextContainer;
    OptionalRef<ui::Label> grass3DText;
    OptionalRef<Node> CheerLeadersObj, Commentators, dirLightSun;
    RoutineHandle sceneCoroutine, commentarySceneCoroutine;
    CutSceneStage stage;
    unsigned stageHolders = 0;

    REFLECT(IntermediatCutScene, batsmanRelaxingBowlerPosition, bowlerFieldSettingBowlerPosition,
            captainBowlerDiscussionCaptainPosition, captainBowlerDiscussionBowlerPosition,
            captainBowlerDiscussionStagePosition, captainBowlerDiscussionLookTarget, ball,
            matchManager, fielderController, bowlingController, battingController, cameraManager,
            curtain, commentryManager, dugoutManager, grass3DTextContainer, grass3DText,
            CheerLeadersObj, Commentators, dirLightSun);
};

}  // namespace game

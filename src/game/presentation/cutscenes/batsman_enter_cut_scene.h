#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class Ball;
class BattingController;
class CameraManager;
class Curtain;
class FielderController;
class MatchManager;

/// Brings a new batsman in. In a match he is not shown walking out, and play goes on at once; the
/// walk-in itself, with his name card and the fielders clapping, is staged on its own.
class BatsmanEnterCutScene : public Behaviour {
public:
    using BATSMAN_ENTER_FINISH_CALLBACK = std::function<void()>;

    static constexpr float SHOW_TIME = 5, RETIRE_BATSMAN_ENTRY_SHOW_TIME = 6;

    /// Puts the ball out of sight, and calls back before it returns.
    void StartBatsmenEnterScene(const Asset<Sprite>& flag, const MatchPlayer& batsman,
                                const BATSMAN_ENTER_FINISH_CALLBACK& callback);
    /// Plays the walk-in, or the retiring batsman's between the fielders' guard of honour, in
    /// place of any that is running; the callback comes at its end.
    void StageBatsmenEnterScene(const Asset<Sprite>& flag, const MatchPlayer& batsman,
                                BATSMAN_ENTER_FINISH_CALLBACK callback, bool retired = false);
    void SetCutSceneLightingON() { stage.TurnSun(dirLightSun, {130, 140, 0}); }
    /// Back to the ground's own sun.
    void SetCutSceneLightingOFF() { stage.RestoreSun(); }
    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }

private:
    Routine BatsmenEnterSceneCoroutine(Asset<Sprite> flagSprite, MatchPlayer batsman,
                                       BATSMAN_ENTER_FINISH_CALLBACK callback);
    Routine RetireBatsmenEnterSceneCoroutine(Asset<Sprite> flagSprite, MatchPlayer batsman,
                                             BATSMAN_ENTER_FINISH_CALLBACK callback);
    void Fill(const Asset<Sprite>& flagSprite, const MatchPlayer& batsman);
    void Finish(const BATSMAN_ENTER_FINISH_CALLBACK& callback);

    OptionalRef<Node> uiHolder, uiHolderMYCPlayer;
    OptionalRef<ui::Image> flag, mycPlayerFlag;
    OptionalRef<ui::Label> batsmanName, mycBatsmanName, country, battingStyle, mycPMatches,
        mycPRuns, mycPStrikeRate, mycPAvg, mycPBest;
    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    OptionalRef<Curtain> curtain;
    OptionalRef<Node> dirLightSun;
    RoutineHandle batsmanEnterSceneCoroutine;
    CutSceneStage stage;

    REFLECT(BatsmanEnterCutScene, uiHolder, uiHolderMYCPlayer, flag, mycPlayerFlag, batsmanName,
            mycBatsmanName, country, battingStyle, mycPMatches, mycPRuns, mycPStrikeRate, mycPAvg,
            mycPBest, ball, matchManager, battingController, cameraManager, fielderController,
            curtain, dirLightSun);
};

}  // namespace game

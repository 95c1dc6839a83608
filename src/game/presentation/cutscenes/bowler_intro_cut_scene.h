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

class BowlingController;
class CameraManager;
class Curtain;
class FielderController;

/// A new bowler warms up with the ball at his mark, under a card of his name and his style.
class BowlerIntroCutScene : public Behaviour {
public:
    using BOWLER_INTRO_FINISH_CALLBACK = std::function<void()>;

    static constexpr float BOWLER_INTRO_TIME = 3, BOWLER_INFO_TIME = 2;

    /// The flag is not shown.
    void StartBowlerIntroScene(const Asset<Sprite>& flagSprite, const MatchPlayer& bowlerProfile,
                               BOWLER_INTRO_FINISH_CALLBACK callback);
    /// "RIGHT ARM FAST BOWLER" and the like.
    static std::string StyleLine(const MatchPlayer& bowlerProfile);

private:
    Routine BowlerIntroSceneCoroutine(MatchPlayer bowlerProfile,
                                      BOWLER_INTRO_FINISH_CALLBACK callback);

    Ref<Node> bowlerPosition;
    OptionalRef<Node> uiHolder;
    OptionalRef<ui::Image> flag;
    OptionalRef<ui::Label> batsmanName, country, bowlingStyle;
    Ref<Node> ball;
    Ref<BowlingController> bowlingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    OptionalRef<Curtain> curtain;
    RoutineHandle bowlerIntroSceneCoroutine;
    CutSceneStage stage;

    REFLECT(BowlerIntroCutScene, bowlerPosition, uiHolder, flag, batsmanName, country, bowlingStyle,
            ball, bowlingController, cameraManager, fielderController, curtain);
};

}  // namespace game

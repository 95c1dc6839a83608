#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/replays/stage_snapshot.h"

namespace engine::ui {
class Label;
}

namespace game {

class Ball;
class BattingController;
class CameraManager;
class Curtain;
class DugoutManager;
class FielderController;
class MatchManager;
class StumpController;

/// The end of a match: both sides leave the field, calmly, in the rain, or with the winners
/// pulling a stump and everybody shaking hands; the result stands on a panel meanwhile.
class PlayersExitCutScene : public Behaviour {
public:
    enum class ExitType { Neutral, BattingTeamWon, BowlingTeamWon, Rain };
    using PLAYERS_EXIT_FINISH_CALLBACK = std::function<void()>;

    static constexpr float NEUTRAL_SHOW_TIME = 5.0f, BATTING_TEAM_WON_SHOW_TIME = 5.0f,
                           BOWLING_TEAM_WON_SHOW_TIME = 5.0f, HAND_SHAKE_SHOW_TIME = 8.0f;

    /// "NOTOVER" shows no panel. In a career match's first innings nothing is shown.
    void StartPlayersExitScene(ExitType exitType, const std::string& resultInfo,
                               PLAYERS_EXIT_FINISH_CALLBACK callback);
    void ShowResultPanel(const std::string& text);
    void CloseResultPanel();

    Routine PlayersExit_Neutral_SceneCoroutine(PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine PlayersExit_Rain_SceneCoroutine(PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine PlayersExit_BattingTeamWon_SceneCoroutine(PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine PlayersExit_BowlingTeamWon_SceneCoroutine(PLAYERS_EXIT_FINISH_CALLBACK callback);

private:
    Routine SceneOf(ExitType exitType, PLAYERS_EXIT_FINISH_CALLBACK callback);
    Routine WalkOff(bool isRain, PLAYERS_EXIT_FINISH_CALLBACK callback);
    /// The winners pull a stump and the losers hang their heads, then everybody shakes hands.
    Routine Celebrate(bool battingTeamWon, PLAYERS_EXIT_FINISH_CALLBACK callback);
    /// Hands the celebration its stump, and gives back where it stood.
    Vec3 TakeStump();
    void PutStumpBack(Vec3 place);
    void BeginStaging();
    void Finish(const PLAYERS_EXIT_FINISH_CALLBACK& callback);

    Ref<MatchManager> matchManager;
    Ref<Node> stumpsHolder, stump;
    Ref<Ball> ball;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    Ref<StumpController> stumpController;
    Ref<DugoutManager> dugoutManager;
    Ref<Curtain> curtain;
    Ref<Node> MatchResultPanel;
    Ref<ui::Label> textResult;
    std::vector<Ref<Node>> Umpires;

    RoutineHandle playersExitSceneCoroutine;
    StageSnapshot stage;
    /// The match's own screens, put away for the scene: a broadcast shows its cards alone.
    CutSceneStage screens;

    REFLECT(PlayersExitCutScene, matchManager, stumpsHolder, stump, ball, battingController,
            cameraManager, fielderController, stumpController, dugoutManager, curtain,
            MatchResultPanel, textResult, Umpires, CloseResultPanel);
};

}  // namespace game

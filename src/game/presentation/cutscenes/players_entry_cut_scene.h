#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/replays/stage_snapshot.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class Ball;
class BattingController;
class CameraManager;
class CommentryManager;
class FielderController;
class MatchManager;

/// The start of an innings: the fielding side walks out, then the two batsmen walk in, each with
/// his name card; a career batsman who had retired comes back through a guard of honour.
class PlayersEntryCutScene : public Behaviour {
public:
    using PLAYERS_ENTRY_FINISH_CALLBACK = std::function<void()>;

    static constexpr float FIELDING_TEAM_ENTRY_TIME = 5.0f, NON_STRIKER_SHOW_TIME = 5.0f,
                           STRIKER_SHOW_TIME = 5.0f, RETIRE_BATSMAN_ENTRY = 6.0f;

    void StartFieldersEntryScene(PLAYERS_ENTRY_FINISH_CALLBACK callback);
    void StartBatsmenEntryScene(MatchPlayer striker, MatchPlayer nonStriker,
                                Asset<Sprite> flagSprite, PLAYERS_ENTRY_FINISH_CALLBACK callback);

    Routine FieldersEntrySceneCoroutine(PLAYERS_ENTRY_FINISH_CALLBACK callback);
    Routine BatsmenEntrySceneCoroutine(MatchPlayer striker, MatchPlayer nonStriker,
                                       Asset<Sprite> flagSprite,
                                       PLAYERS_ENTRY_FINISH_CALLBACK callback);
    Routine RetireBatsmenEntrySceneCoroutine(MatchPlayer striker, MatchPlayer nonStriker,
                                             PLAYERS_ENTRY_FINISH_CALLBACK callback);

private:
    void ShowCard(const MatchPlayer& batsman, const Asset<Sprite>* flagSprite);
    void BeginStaging();
    void EndStaging(const PLAYERS_ENTRY_FINISH_CALLBACK& callback);

    Ref<Node> uiHolder, uiHolderMYCPlayer;
    Ref<ui::Image> flag;
    Ref<ui::Label> batsmanName, country, battingStyle;
    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    Ref<CommentryManager> commentryManager;

    RoutineHandle fieldersEntrySceneCoroutine, batsmenEntrySceneCoroutine;
    /// The match's cameras as a scene found them, for its end.
    StageSnapshot stage;
    /// The match's own screens, put away for the scene: a broadcast shows its cards alone.
    CutSceneStage screens;

    REFLECT(PlayersEntryCutScene, uiHolder, uiHolderMYCPlayer, flag, batsmanName, country,
            battingStyle, ball, matchManager, battingController, cameraManager, fielderController,
            commentryManager);
};

}  // namespace game

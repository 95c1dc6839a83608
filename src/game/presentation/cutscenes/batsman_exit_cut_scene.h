/*
 * Declares the scene that walks a batsman off. One public call starts it and chooses between two
 * private coroutines, which share the card helpers, the stage and a single routine handle, so one
 * exit plays at a time. The references to nodes, labels and managers are named in REFLECT; the
 * handle and the stage are run-time state and stay out of that list.
 */
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/match/score/score.h"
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
class CommentryManager;
class Curtain;
class FielderController;
class MatchManager;
class SoundManager;

/// The dismissed batsman's walk off, with the card of his innings: head down after a duck, proud
/// after fifty. A retiring career batsman is walked off between two fielders while the rest clap.
class BatsmanExitCutScene : public Behaviour {
public:
    using BATSMAN_EXIT_FINISH_CALLBACK = std::function<void()>;
    using BatsmanMood = game::BatsmanMood;

    // Upper bounds, both inclusive: the highest score for each of the two lower moods.
    static constexpr int SHAME_RUNS = 0, FRUSTRATION_RUNS = 50;
    // In seconds. The retiring batsman's card comes down during his walk, so the 3 has to stay
    // below the 20.
    static constexpr float SHOW_TIME = 4, RETIRE_BATSMAN_EXITSHOW_TIME = 20,
                           RETIRE_BATSMAN_UISHOW_TIME = 3;

    /// Stops an exit that is running, without its callback, and plays this one.
    void StartBatsmenExitScene(const Asset<Sprite>& flagSprite,
                               const Score::BatsmanScore& batsmanScoreCard,
                               BATSMAN_EXIT_FINISH_CALLBACK callback);
    // Tested from the bottom up: 0 gives Shame, 1 to 50 Frustrated and 51 or more Proud, so a
    // score of exactly fifty is not yet proud.
    static BatsmanMood MoodOf(int runs) {
        return runs <= SHAME_RUNS         ? BatsmanMood::Shame
               : runs <= FRUSTRATION_RUNS ? BatsmanMood::Frustrated
                                          : BatsmanMood::Proud;
    }
    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }

private:
    // Parameters are by value so that they live in the coroutine's frame across its waits.
    Routine BatsmenExitSceneCoroutine(Asset<Sprite> flagSprite, Score::BatsmanScore card,
                                      BATSMAN_EXIT_FINISH_CALLBACK callback);
    Routine RetireBatsmenExitSceneCoroutine(Asset<Sprite> flagSprite, Score::BatsmanScore card,
                                            BATSMAN_EXIT_FINISH_CALLBACK callback);
    bool IsRetiringCareerBatsman(const Score::BatsmanScore& card) const;
    void Fill(const Asset<Sprite>& flagSprite, const Score::BatsmanScore& card);
    void ShowCard(bool shown);

    // Optional references may be unset and are tested before use; the plain Ref fields below are
    // used untested and must be set.
    OptionalRef<Node> uiHolder, duck;
    OptionalRef<ui::Image> flag;
    OptionalRef<ui::Label> batsmanName, country, wicketBy, runs, balls, fours, sixes, strikeRate;
    Ref<Ball> ball;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    OptionalRef<Curtain> curtain;
    Ref<CommentryManager> commentryManager;
    Ref<MatchManager> matchManager;
    OptionalRef<SoundManager> soundManager;
    // Holds the running exit so that the next start can stop it.
    RoutineHandle batsmanExitSceneCoroutine;
    CutSceneStage stage;

    REFLECT(BatsmanExitCutScene, uiHolder, duck, flag, batsmanName, country, wicketBy, runs, balls,
            fours, sixes, strikeRate, ball, battingController, cameraManager, fielderController,
            curtain, commentryManager, matchManager, soundManager);
};

}  // namespace game

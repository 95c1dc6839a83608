#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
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
class Curtain;
class DugoutManager;
class FielderController;
class MatchManager;

/// A batsman's fifty or hundred: he raises his bat while the fielders loosen up, his innings on a
/// card, and then the dugout's applause when the match allows it.
class BatsmanShowOffCutScene : public Behaviour {
public:
    using BATSMAN_SHOW_OFF_FINISH_CALLBACK = std::function<void()>;
    enum class Century { Half, Full };

    static constexpr float HALFCEN_SHOW_TIME = 8, FULCEN_SHOW_TIME = 9;

    /// Any other milestone starts nothing and never calls back.
    void StartBatsmanShowOffScene(Century century, const Asset<Sprite>& flagSprite,
                                  const Score::BatsmanScore& card,
                                  BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    /// The hundred that is never chosen: the plain celebration for 9 seconds.
    void StartBatsmanFullCenturyScene(const Asset<Sprite>& flagSprite,
                                      const Score::BatsmanScore& card,
                                      BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    /// Seconds of a hundred in that format, with the alternative celebration or without.
    static float CenturyLength(int matchFormat, bool alternative);
    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }

private:
    Routine BatsmanHalfCenturySceneCoroutine(Asset<Sprite> flagSprite, Score::BatsmanScore card,
                                             BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    Routine BatsmanCenturySceneCoroutine(Asset<Sprite> flagSprite, Score::BatsmanScore card,
                                         BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    Routine BatsmanFullCenturySceneCoroutine(Asset<Sprite> flagSprite, Score::BatsmanScore card,
                                             BATSMAN_SHOW_OFF_FINISH_CALLBACK callback);
    Task<void> Close(int batsmanId, bool century);
    void Begin();
    void ShowCard(const Asset<Sprite>& flagSprite, const Score::BatsmanScore& card);

    OptionalRef<Node> uiHolder, duck;
    OptionalRef<ui::Image> flag;
    OptionalRef<ui::Label> batsmanName, country, wicketBy, runs, balls, fours, sixes, strikeRate;
    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    Ref<FielderController> fielderController;
    OptionalRef<DugoutManager> dugoutManager;
    OptionalRef<Curtain> curtain;
    RoutineHandle batsmanShowOffSceneCoroutine;
    CutSceneStage stage;

    REFLECT(BatsmanShowOffCutScene, uiHolder, duck, flag, batsmanName, country, wicketBy, runs,
            balls, fours, sixes, strikeRate, ball, matchManager, battingController, cameraManager,
            fielderController, dugoutManager, curtain);
};

}  // namespace game

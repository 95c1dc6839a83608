#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/legacy/net_practice/net_practice_player_selector.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

class Ball;
class CatchPoint;
class NetPracticeBattingController;
class NetPracticeBowlingController;
class NetPracticeField;
class NetPracticePauseMenu;
class NetPracticeShowResult;
class NetPracticeStumpController;

/// Net practice: one batsman, one bowler, one ball after another, and no score. The user bats
/// against the computer or bowls to it.
class NetPracticeManager : public Behaviour {
public:
    using Play = NetPracticePlayerSelector::Play;

    /// Game seconds from the end of a delivery to the next.
    static constexpr float NEXT_DELIVERY_DELAY = 2;
    static constexpr auto GRASS_TEXTURE = "grasspatterns/p1",
                          PITCH_TEXTURE = "grasspatterns/p1_dead";

    /// The text that a connected shot shows; empty for most results.
    static std::string_view ResultText(StrikeResult result);

    void ChoosePlay(Play play);
    void SelectBatsman(NetPracticePlayerSelector::Batsman& batsman);
    /// The first delivery starts at once.
    void SelectBowler(NetPracticePlayerSelector::Bowler& bowler);
    /// The selector's confirmation: any next delivery already scheduled gives way to one with
    /// the new players.
    void PlayersSelected(Play play, NetPracticePlayerSelector::Batsman& batsman,
                         NetPracticePlayerSelector::Bowler& bowler);

    /// The next delivery.
    void Begin();
    void BallDelivered(Ref<Ball> ball, bool noBall);
    void BallPlayed(StrikeResult result);
    void BallReached(Ref<Ball> ball);
    void BallOutOfPitch(Ref<Ball> ball);
    void BatsmanHurt();
    void StumpHit() {}
    void OnPauseClicked();
    /// The selector is about to open over the pitch: the loft switch and its hint give way to it.
    void ChoosingPlayers();
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength length, BowlingType type);

    bool IsBeginPending() const { return pendingBegin.IsRunning(); }
    bool BallWasPlayed() const { return ballPlayed; }
    Play CurrentPlay() const { return play; }

private:
    void Awake() override;
    void Start() override;
    void SetMainTexture(Renderer& renderer, std::string_view path);
    /// At most one is pending.
    void ScheduleBegin();
    Routine BeginAfter(float seconds);

    Ref<NetPracticeBattingController> battingController;
    Ref<NetPracticeBowlingController> bowlingController;
    Ref<NetPracticeStumpController> stumpController;
    Ref<NetPracticePlayerSelector> selector;
    Ref<NetPracticePauseMenu> pauseMenu;
    Ref<NetPracticeShowResult> showResult;
    Ref<Renderer> GroundGrass, Pitch;
    /// Whose fielders chase the batted ball.
    OptionalRef<NetPracticeField> field;
    Ref<Ball> deliveredBall;

    bool ballPlayed = false;
    Play play = Play::Batting;
    RoutineHandle pendingBegin;

    REFLECT(NetPracticeManager, battingController, bowlingController, stumpController, selector,
            pauseMenu, showResult, GroundGrass, Pitch, field, OnPauseClicked, Begin);
};

}  // namespace game

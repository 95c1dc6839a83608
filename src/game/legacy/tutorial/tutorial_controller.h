#pragma once

#include "engine/scene/behaviour.h"
#include "game/legacy/tutorial/tutorial_player.h"
#include "game/match/match_enums.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class BattingTutorial;
class BowlingTutorial;
class MatchManager;

/// The older match tutorial's switchboard: it would pass the moments of each delivery to the
/// batting or the bowling tutorial, but it stays switched off, so that nothing reaches them.
class TutorialController : public Behaviour {
public:
    using ITutorialPlayer = game::ITutorialPlayer;

    static constexpr auto PREFS_TUTORIALS = "PREFS_TUTORIALS";
    static constexpr auto PREFS_TUTORIALS_BATTING = "PREFS_TUTORIALS_BATTING";
    static constexpr auto PREFS_TUTORIALS_BOWLING = "PREFS_TUTORIALS_BOWLING";

    bool IsTutorialEnabled() const { return enableTutorial; }
    /// Picks the player for the user's side; the tutorial stays off.
    void Inititalize(TeamRole playerTeam);
    /// The tutorials switch of the settings: whatever it asks, the tutorial stays off, and the
    /// side that the user plays is marked as taught.
    void EnableTutorial(bool enable);

    void StartPlay();
    void Reset();
    void PlayerSelectedPitchAndDirection();
    void PlayerSelectedBallToBowl();
    void PlayerSelectedBowlingSpeed();
    void BowlerStartedBowling();
    void BallDelivered(Ref<Ball> ball);
    void BallPlayed();
    bool CanBatsmanPlayShot(PlayType playType, float swipeAngle);

    /// The player chosen by `Inititalize`; null before it.
    ITutorialPlayer* ChosenPlayer() const;

private:
    void Awake() override { enableTutorial = false; }
    /// Null while the tutorial is off.
    ITutorialPlayer* Enabled() const { return enableTutorial ? ChosenPlayer() : nullptr; }

    enum class Chosen { None, Batting, Bowling };

    bool enableTutorial = false;
    Ref<BattingTutorial> battingTutorial;
    Ref<BowlingTutorial> bowlingTutorial;
    Chosen tutorialPlayer = Chosen::None;
    OptionalRef<MatchManager> matchManager;
    OptionalRef<ui::Toggle> pauseMenuOnToggle, pauseMenuOffToggle;

    REFLECT(TutorialController, battingTutorial, bowlingTutorial, matchManager, pauseMenuOnToggle,
            pauseMenuOffToggle, EnableTutorial);
};

}  // namespace game

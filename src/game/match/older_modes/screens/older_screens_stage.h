#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/match/score/score.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

class MatchStatusAnimationPanel;
class ReviveBuzzer;
class ScoreBoard;
class ScorePanel;
class SessionScreen;

/// The host of the older match screens in their own scene: it fills each with the innings set on
/// it, as the older modes' match did, from its buttons.
class OlderScreensStage : public Behaviour {
public:
    /// One batsman's innings.
    struct Innings {
        int id = 0;
        std::string name;
        int runs = 0, balls = 0, fours = 0, sixes = 0;
        bool out = false, captain = false;
        std::string wicketBy;

        REFLECT(Innings, id, name, runs, balls, fours, sixes, out, captain, wicketBy);
    };

    void ShowScoreCard();
    void ShowScoreBar();
    void ShowSession();
    void ShowBanner(bool victory);
    void ShowRevive();
    /// The side's card, as the score model keeps it.
    Score::Team Side() const;

private:
    /// Opens on the score card, so that the scene shows a screen before any button is pressed.
    void Start() override;

    Ref<ScoreBoard> scoreBoard;
    Ref<ScorePanel> scorePanel;
    Ref<SessionScreen> sessionScreen;
    Ref<MatchStatusAnimationPanel> banner;
    Ref<ReviveBuzzer> buzzer;

    std::string country, opponent;
    Asset<Sprite> flag, opponentFlag;
    std::vector<Innings> batsmen;
    int byes = 0, legByes = 0, wides = 0, noBalls = 0;
    int target = 0, ballsLeft = 0;
    float sessionSeconds = 125;

    REFLECT(OlderScreensStage, scoreBoard, scorePanel, sessionScreen, banner, buzzer, country,
            opponent, flag, opponentFlag, batsmen, byes, legByes, wides, noBalls, target, ballsLeft,
            sessionSeconds, ShowScoreCard, ShowScoreBar, ShowSession, ShowBanner, ShowRevive);
};

}  // namespace game

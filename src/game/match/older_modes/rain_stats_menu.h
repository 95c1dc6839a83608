#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/match/older_modes/rain_break_clock.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class MatchManager;
class RainDLS;

/// The rain break of the older modes: both sides' scores and a countdown of the break, which
/// hands the match back to the director when it runs out. The start of the break is stored, so
/// that leaving and coming back does not restart it (`RainBreakClock`).
class RainStatsMenu : public Behaviour {
public:
    /// What the skip button says: the skip would be paid for by an advert, and there is none.
    static constexpr auto kNoAdvert = "NO ADVERT TO SKIP IT";

    /// The break is over, by the clock or by a skip.
    Signal<> onRainSkipped;

    void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty);
    void SetTeam(const std::string& team1CountryName, const Asset<Sprite>& team1FlagSprite,
                 const std::string& team1ScoreInfo, const std::string& team2CountryName,
                 const Asset<Sprite>& team2FlagSprite, const std::string& team2ScoreInfo);
    bool IsRainOver() const { return !RainBreakClock::Start().has_value(); }
    /// Seconds since the break began; 0 without one.
    double GetRemainingTime() const { return RainBreakClock::Elapsed(); }
    /// Shown with any sleeping node above it.
    void Show(bool show);
    void OnSkipRain();
    /// An advert paid for the skip: the break ends, and its stored start stays.
    void OnSkipRainSuccessful();
    void Home();

private:
    void Awake() override;
    void EndBreak();
    void Update() override;

    OptionalRef<MatchManager> matchManager;
    OptionalRef<RainDLS> rainDLS;
    OptionalRef<ui::Label> overs, matchFormat, matchDifficulty, team1, team1Score, team2,
        team2Score;
    OptionalRef<ui::Image> team1Flag, team2Flag;
    OptionalRef<Node> butttonRemainingTime;
    OptionalRef<ui::Label> txtRemainingTime, txtSkip;
    std::string playerTeamId, oppoTeamId, winningTeamId;
    bool isTimerOver = false;

    REFLECT(RainStatsMenu, matchManager, rainDLS, overs, matchFormat, matchDifficulty, team1,
            team1Score, team2, team2Score, team1Flag, team2Flag, butttonRemainingTime,
            txtRemainingTime, txtSkip, onRainSkipped, OnSkipRain, OnSkipRainSuccessful, Home);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace game {

class ConfidenceMeterUI;
class IPlayer;

/// How sure of themselves the striker and the bowler are in the older modes. What happens during a
/// ball earns points, and `Reset` then writes them into both players' skill.
class ConfidenceMeter : public Behaviour {
public:
    void SetBatsman(Ref<IPlayer> player);
    void SetBowler(Ref<IPlayer> player);
    void BatsmanSecuredRuns(int runs);
    void UpdateRunsSecured(int runs);
    void BallReachedBoundary();
    void BallReachedSixer();
    void BatsmanDefended() { Earn(tuning.defended, 2); }
    void BallMissed() { Earn(tuning.missed, 3); }
    void BatsmanHurted() { Earn(tuning.hurt, 5); }
    void Wicket() { Earn(0, 10); }
    void WideOrNoBall() { Earn(0, -2); }
    void Reset();
    void InningsReset();
    void OverComplete();
    /// The energy drink.
    void IncrementBatsmanConfidence();
    float GetCurrentConfidence() const { return batsmanConfidence; }
    float CalculateBallReachTime(float actualReachTime) const;

private:
    /// The batsman's range and points.
    struct Tuning {
        float minimum = 30, run = 1, four = 5, six = -20, defended = -1, missed = -5, hurt = -25;
    };

    void Start() override;
    /// The bowler's points are in shares of his highest confidence.
    void Earn(float forBatsman, float forBowler);
    void ShowConfidence() const;

    Ref<ConfidenceMeterUI> confidenceMeterUI;
    Tuning tuning;
    Ref<IPlayer> batsman, bowler;
    MatchPlayer batsmanProfile, bowlerProfile;
    float batsmanConfidence = 0, bowlerConfidence = 0, batsmanPoints = 0, bowlerPoints = 0;
    int runsSecured = 0;
    bool isExpert = false;

    REFLECT(ConfidenceMeter, confidenceMeterUI);
};

}  // namespace game

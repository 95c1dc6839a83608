#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/ai/prediction_result.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class AIBatsman;
class BattingController;

/// The computer's batting side: holds the plan of its innings and deals each batsman his quota.
class AIBattingController : public Behaviour {
public:
    static constexpr int CONTIGENCY_RUNS = 2;

    PredictionResult predictionResult;

    /// The user's role.
    void ChooseTeam(TeamRole team) { isAIBatting = team != TeamRole::Batting; }
    void StartInnings();
    void UpdatePredictionResults();
    void BatsmenSelected(Ref<AIBatsman> first, Ref<AIBatsman> second);
    void NewBatsmanSelected(Ref<AIBatsman> newBatsman, Ref<AIBatsman> oldBatsman);
    /// One who falls well short has the quotas dealt anew.
    void BatsmanOut(int id);
    void PlayShot(float shotAngle, bool isLoft, bool isLHBatsman);

    /// -1 while wickets are still due to fall, else 1.
    int QuotaComplete() const;
    bool IsCurrentBatsmanQuotaOver(int id, int runs) const;
    int GetCurrentBatsmanQuotaRuns(int id) const;
    /// Runs an over still needed to reach the computer's target.
    float GetAIPredictedRunRate() const;
    /// The runs wanted of a ball, bent by the state of the match.
    int GetInfluencedRuns(int runs) const;
    static float GetRiskRunRateForTotalOvers(int formatId, int overs, int difficulty);
    static float GetShameRunRate(int formatId, int overs, int difficulty);

private:
    bool IsAllOut() const;
    void PlanInnings();
    void SetScoresToBatsmen();
    void DealQuota(AIBatsman& batsman);
    int BendByDifficulty(int runs, bool atRisk) const;

    Ref<BattingController> battingController;
    /// For developers.
    OptionalRef<ui::Label> aiTextPanel;

    Ref<AIBatsman> batsman1, batsman2;
    bool isAIBatting = false, applyPredictionResults = false;
    int matchFormatId = 1, totalOvers = 2, matchDifficulty = 1, AITargetScore = 0;

    REFLECT(AIBattingController, battingController, aiTextPanel);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/offline_modes/world_cup/match_score_card.h"
#include "game/prelude.h"

namespace game {

/// The World Cup match being played, as the match scene sees it. It outlives scenes.
class MatchVault : public Behaviour {
public:
    /// Never null.
    std::shared_ptr<MatchScoreCard> scoreCard = std::make_shared<MatchScoreCard>();
    /// The wickets that end the user's innings at the tournament's difficulty.
    int maxWickets = 3;
    Event<> OnOpenBatsmanSelector, OnBatsmanSelected;
    /// The simulator is to play the computer's super over on the card.
    Event<MatchScoreCard&> OnSuperOverDue;

    /// That of `CustomMatchMakingManager::Instance`.
    static MatchVault& Current();

    const CricketPlayer& GetCurrentBatsmanData() const { return UserInnings().currentBatsman; }
    const CricketPlayer& GetCurrentBowlerData() const { return UserInnings().currentBowler; }
    BowlingType GetCurrentBowlingType() const { return scoreCard->GetCurrentBowlerBowlingType(); }
    void SetOpponentBowler() { UserInnings().AutoSelectNextBowler(); }
    bool HasUserBatsmanSelected() const { return UserInnings().hasBatsmanBeenSelected; }
    void OpenBatsmanSelector() { OnOpenBatsmanSelector.Raise(); }
    bool CheckIfChaseOver() const { return scoreCard->IsChaseOver(); }
    bool IsMaxWicketsOut() const { return UserInnings().totalWickets >= maxWickets; }
    bool IsGameTie() const { return scoreCard->IsGameTied(); }
    void SimulateSuperOverTarget() { OnSuperOverDue.Raise(*scoreCard); }
    void CheckForResult() { scoreCard->UserGameOverCheckResult(); }
    MatchInningsScoreCard& UserInnings() const { return scoreCard->secondInnings; }

    REFLECT(MatchVault, maxWickets);
};

}  // namespace game

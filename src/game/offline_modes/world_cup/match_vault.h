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
    /// The user has left the finished match.
    Event<> OnGameOver;
    Event<> OnOpenBatsmanSelector, OnBatsmanSelected;

    /// That of `CustomMatchMakingManager::Instance`.
    static MatchVault& Current();

    const CricketPlayer& GetCurrentBatsmanData() const {
        return UserInnings().GetCurrentBatsmanData();
    }
    const CricketPlayer& GetPartnerBatsmanData() const {
        return UserInnings().GetPartnerBatsmanData();
    }
    const CricketPlayer& GetCurrentBowlerData() const {
        return UserInnings().GetCurrentBowlerData();
    }
    BowlingType GetCurrentBowlingType() const { return scoreCard->GetCurrentBowlerBowlingType(); }
    void SetOpponentBowler() { UserInnings().AutoSelectNextBowler(); }
    void SetUserSelectedBatsman(const std::string& id);
    bool HasUserBatsmanSelected() const { return UserInnings().hasBatsmanBeenSelected; }
    void OpenBatsmanSelector() { OnOpenBatsmanSelector.Raise(); }
    bool CheckIfChaseOver() const { return scoreCard->IsChaseOver(); }
    bool IsMaxWicketsOut() const;
    bool IsGameTie() const { return scoreCard->IsGameTied(); }
    void SimulateSuperOverTarget();
    void CheckForResult() { scoreCard->UserGameOverCheckResult(); }
    void EndCurrentGame() { OnGameOver.Raise(); }
    /// Plays the match again, against a new target. Nothing is saved.
    void RestartGame();
    MatchInningsScoreCard& UserInnings() const { return scoreCard->secondInnings; }

    REFLECT(MatchVault);
};

}  // namespace game

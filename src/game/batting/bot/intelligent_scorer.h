#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/bot/bot_innings.h"
#include "game/prelude.h"

namespace game {

class MatchManager;
struct BatConfig;
struct MatchPlayer;

/// Plays a bot's innings by the pot's caps and its bat, and keeps the rest of the match told.
class IntelligentScorer : public Behaviour, public BotInnings {
public:
    /// Of the level that matchmaking has set.
    static IsDifficulty CurrentDifficulty();

    void SetUpScorerData();
    /// Runs, doubled or not, or the out value.
    int GetScore(const MatchPlayer& batsman, IsDifficulty difficulty);
    int GetPowerUpCount() const { return noOf2xAvailable; }

private:
    void Awake() override;
    static std::optional<BatConfig> ChooseBat();
    static std::optional<BatConfig> GetBatAccToDiff();

    Ref<MatchManager> matchManager;

    REFLECT(IntelligentScorer, matchManager);
};

}  // namespace game

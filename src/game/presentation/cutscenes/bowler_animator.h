#pragma once

#include "engine/ui/label.h"
#include "game/presentation/cutscenes/bowler_glide.h"

namespace game {

class MatchManager;
enum class BowlingType;

/// Introduces the bowler of an over: the glide across him, and his name card.
class BowlerAnimator : public BowlerGlide {
public:
    /// "Right Arm Medium Fast".
    static std::string GetBowlingType(game::BowlingType type);

private:
    void OnEnable() override;
    void PlaceBallInHand() const;

    Ref<MatchManager> matchManager;
    /// The card; the World Cup may have one of its own.
    Ref<Node> BowlerStats;
    Ref<ui::Label> PlayerName, BowlingType;

    REFLECT_DERIVED(BowlerAnimator, BowlerGlide, matchManager, BowlerStats, PlayerName,
                    BowlingType);
};

}  // namespace game

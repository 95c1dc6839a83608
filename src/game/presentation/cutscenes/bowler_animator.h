#pragma once

#include "engine/ui/canvas.h"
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
    void OnDisable() override { EnableUI(true); }
    void EnableUI(bool enable) const;
    void PlaceBallInHand() const;

    Ref<MatchManager> matchManager;
    /// The card; the World Cup may have one of its own.
    Ref<Node> BowlerStats;
    Ref<ui::Label> PlayerName, BowlingType;
    /// The scores and the rest of the HUD, which leave the picture to him.
    std::vector<Ref<ui::Canvas>> MP_UI;

    REFLECT_DERIVED(BowlerAnimator, BowlerGlide, matchManager, BowlerStats, PlayerName, BowlingType,
                    MP_UI);
};

}  // namespace game

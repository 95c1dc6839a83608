#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/foundation/config/scene_names.h"
#include "game/prelude.h"

namespace game {

/// A player of the classic game who has been at it a while, staged in a scene of its own so that
/// his screens can be seen with full lists: his lifetime figures, experience and other stored whole
/// numbers, the cups he has bought, his coins and tokens are stored as a pass through the title
/// screen would leave them, and then his home opens. Nothing in play loads it.
class ClassicProgressStage : public Behaviour {
public:
    struct Figure {
        std::string key;
        int value = 0;

        REFLECT(Figure, key, value);
    };

    /// Stores everything; `Start` does it, then opens `next`.
    void Stage() const;

private:
    void Start() override;

    std::vector<Figure> figures;
    /// Match formats of the cups, unlocked in this order.
    std::vector<int> cups;
    int coins = 0, tokens = 0;
    std::string next = scene_names::kLegacyHome;

    REFLECT(ClassicProgressStage, figures, cups, coins, tokens, next);
};

}  // namespace game

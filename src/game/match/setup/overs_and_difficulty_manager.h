#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The two rows of choices in the older match set-up. Each button's mark is its child "Image_Sel".
class OversAndDifficultyManager : public Behaviour {
public:
    /// From 1. It is stored.
    void SetMatchDifficulty(int difficulty);
    void SetMatchOvers(int overs);

private:
    void Start() override;

    std::vector<Ref<Node>> buttonDifficulties, buttonOvers;
    /// What each of `buttonOvers` stands for.
    std::vector<int> Overs;
    int MATCH_OVERS = 2;

    REFLECT(OversAndDifficultyManager, buttonDifficulties, buttonOvers, Overs, MATCH_OVERS,
            SetMatchDifficulty, SetMatchOvers);
};

}  // namespace game

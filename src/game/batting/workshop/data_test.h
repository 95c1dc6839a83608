#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/prelude.h"

namespace game {

/// For developers: works a model's loft odds out for a batsman who is stronger by 3.
class DataTest : public Behaviour {
public:
    PlayerOutputMatrix testOutputMatrix;
    /// What each run gains for one point of strength.
    OutputValueMatrix outputData;
    FinalOutputMatrix finalOutputMatrix;

private:
    void OnEnable() override;

    REFLECT(DataTest, testOutputMatrix, outputData, finalOutputMatrix);
};

}  // namespace game

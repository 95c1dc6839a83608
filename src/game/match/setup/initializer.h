#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BattingConseqenceParcer;
class CommentryManager;

/// Prepares the tables that the match needs before its first ball.
class Initializer : public Behaviour {
public:
    void Initialize();

private:
    void Start() override { Initialize(); }

    Ref<BattingConseqenceParcer> battingConsequenceParcer;
    OptionalRef<CommentryManager> commentryManager;

    REFLECT(Initializer, battingConsequenceParcer, commentryManager);
};

}  // namespace game

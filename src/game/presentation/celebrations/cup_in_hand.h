#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A cup in a hand stands upright on its stem, turned the way its holder faces, whatever the wrist
/// does: lifted overhead or carried at the side, it is never tipped over.
class CupInHand : public Behaviour {
public:
    /// Of the cup's upright, from the figure that holds it: its nearest parent with an animator.
    static Quat Upright(const Node& holder);

private:
    void LateUpdate() override;

    REFLECT(CupInHand);
};

}  // namespace game

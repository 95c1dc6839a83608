#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The steps of the first-time tutorial.
class ConversationController : public Behaviour {
public:
    /// On, it starts again from its first step; off, every step counts as done.
    static void EnableTutorial(bool value);

    REFLECT(ConversationController);
};

}  // namespace game

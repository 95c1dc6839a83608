#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "game/prelude.h"

namespace game {

/// The moments on the card and kit-bag screens at which the first-time tutorial has something to
/// say. Each is raised only while the stored checkpoints say that its lesson is due.
struct CardTutorialCues {
    using Action = std::function<void()>;

    /// The team is on show: the faces of its four cards (pictures only) and the play button.
    static inline Event<const std::vector<Ref<Node>>&, Ref<Node>> MyTeamSelection;
    /// The slots have arrived, and the first is empty.
    static inline Event<> TurnOffTutorialBeforeKitBag;
    /// The first slot's holder, and what a tap on it does.
    static inline Event<Ref<Node>, const Action&> OpenKitBag;
    /// The button that starts the timer.
    static inline Event<Ref<Node>> UnlockKitbag;
    /// The first slot's holder again, and what a tap on it does.
    static inline Event<Ref<Node>, const Action&> SkipByGems;
    /// The button that opens the bag for gems; whether the wallet holds its price; and, for when
    /// it does not, what follows the lesson in place of the payment.
    static inline Event<Ref<Node>, bool, const Action&> PayByGem;

    enum class Lesson { Team, FirstKitBag, Gems, None };
    static Lesson Due();
};

}  // namespace game

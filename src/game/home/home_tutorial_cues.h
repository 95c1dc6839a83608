#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "game/prelude.h"

namespace game {

/// The moments on the home, stadium and result screens at which the first-time tutorial has
/// something to say. Each is raised only while the stored checkpoints say that its lesson is due.
struct HomeTutorialCues {
    /// The home screen has woken for a newcomer: the team button.
    static inline Event<Ref<Node>> HiUserDialogue;
    /// The home screen has woken after the first match, and the kit bags are on their way.
    static inline Event<> TurnOnTutorialBeforeKitBag;
    /// The rewards, missions, spin-wheel, leaderboard and help buttons, in that order.
    static inline Event<const std::vector<Ref<Node>>&> ExploreHelp;
    /// The first stadium's card, and what enters it.
    static inline Event<Ref<Node>, const std::function<void()>&> TournamentSelection;
    /// A stadium match is loading, so a running step must get out of the way. Always raised.
    static inline Event<> StadiumEntered;
    /// The first result is on show: its home button, and its own picture of the coach if it
    /// shows one, in which the tutorial's coach then stands.
    static inline Event<Ref<Node>, Ref<Node>> ClickHome;
};

}  // namespace game

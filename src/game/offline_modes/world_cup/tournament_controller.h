#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The World Cup in progress.
class TournamentController : public Behaviour {
public:
    static inline Ref<TournamentController> Instance;

    /// Countries: the user's, and the opponent's of the match at hand.
    std::string userTeamName, oppTeamName;

    /// Team ids, which name the jerseys.
    std::string GetTeamNameID() const { return TeamIdOf(userTeamName); }
    std::string GetOppTeamNameID() const { return TeamIdOf(oppTeamName); }

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }
    static std::string TeamIdOf(const std::string& country);

    REFLECT(TournamentController);
};

}  // namespace game

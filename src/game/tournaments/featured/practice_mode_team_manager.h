#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/save_card_data.h"
#include "game/multiplayer/records/opponent_team.h"
#include "game/prelude.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// The two sides and the bat of a practice match, which need no cards of the user's.
class PracticeMode_TeamManager : public Behaviour {
public:
    void Set_PracticeTeam();
    /// Makes `pot` the session's match against the computer: the practice mode, these sides and
    /// bat, and the pot under the practice category. A caller that plays it on its own ground or
    /// overs sets them on the pot first.
    void TakePracticePot(Tournament pot);

private:
    std::vector<SaveCardData> m_PracticeTeam;
    std::vector<OppoFinalTeam_FYRLive> m_PracticeAITeam;
    BatCardData m_PracticeBat;

    REFLECT(PracticeMode_TeamManager, m_PracticeTeam, m_PracticeAITeam, m_PracticeBat);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/save_card_data.h"
#include "game/multiplayer/records/opponent_team.h"
#include "game/prelude.h"

namespace game {

/// The two sides and the bat of a practice match, which need no cards of the user's.
class PracticeMode_TeamManager : public Behaviour {
public:
    void Set_PracticeTeam();

private:
    std::vector<SaveCardData> m_PracticeTeam;
    std::vector<OppoFinalTeam_FYRLive> m_PracticeAITeam;
    BatCardData m_PracticeBat;

    REFLECT(PracticeMode_TeamManager, m_PracticeTeam, m_PracticeAITeam, m_PracticeBat);
};

}  // namespace game

/*
 * Finds the team's top card category by a running maximum, so categories 1, 3, 2 give 3.
 */
#include "game/session/records/orva_user_data.h"

namespace game {

int ORVA_UserData::GetMyTeamMaxPlayerCardCategory() const {
    int highest = 0;
    for (const SaveCardData& card : vrd_myTeamData) highest = std::max(highest, card.category);
    return highest;
}

}  // namespace game

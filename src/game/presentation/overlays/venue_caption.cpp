#include "game/presentation/overlays/venue_caption.h"

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_road.h"
#include "game/presentation/stadium/session_pot.h"

namespace game {

REGISTER(VenueCaption);

std::string VenueCaption::Contest(const Tournament& pot) {
    // A match that another mode began rides on the practice tournament, but is that mode's own:
    // a quick match of the single-player game is called so.
    const MatchRoad* road = MatchRoad::Current();
    const int format = road ? road->Format() : 0;
    if (format >= 1 && format <= static_cast<int>(GameData::MATCH_FORMAT_NAMES.size()))
        return text::Upper(GameData::MATCH_FORMAT_NAMES[format - 1]);
    return pot.name;
}

void VenueCaption::OnEnable() {
    const std::optional<Tournament> pot = SessionPot();
    if (!pot) return;
    ground->SetText(pot->stadium);
    contest->SetText(Contest(*pot));
}

}  // namespace game

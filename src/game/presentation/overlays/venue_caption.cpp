#include "game/presentation/overlays/venue_caption.h"

#include "game/presentation/stadium/session_pot.h"

namespace game {

REGISTER(VenueCaption);

void VenueCaption::OnEnable() {
    const std::optional<Tournament> pot = SessionPot();
    if (!pot) return;
    ground->SetText(pot->stadium);
    contest->SetText(pot->name);
}

}  // namespace game

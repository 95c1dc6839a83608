/*
 * Passes levelling on to `Normalization`; the record itself stays unchanged.
 */
#include "game/foundation/players/match_player.h"

#include "game/batting/outcome/normalization.h"

namespace game {

MatchPlayer MatchPlayer::Normalize() const {
    return Normalization::NormalizeTo(*this);
}

}  // namespace game

/*
 * Looks up a shot's record by its enum value and returns a copy, so callers cannot alter the list.
 */
#include "game/batting/special/special_shot_data.h"

#include "engine/audio/audio_clip.h"
#include "game/foundation/util/find.h"

namespace game {

REGISTER(SpecialShotData);

SpecialShotMeta SpecialShotData::Find(SpecialShotNames shot) const {
    return FindBy(SpecialShotMetas, &SpecialShotMeta::shotName, shot).value_or(SpecialShotMeta());
}

}  // namespace game

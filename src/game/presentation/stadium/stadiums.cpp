/*
 * Finds a ground by comparing the whole upper-cased name, so "Mumbai" and "mumbai" agree. Chennai
 * isn't compared, being the answer when neither of the others matches.
 */
#include "game/presentation/stadium/stadiums.h"

#include "engine/core/text.h"

namespace game {

const StadiumData& Stadiums::Named(std::string_view stadium) {
    const std::string key = engine::text::Upper(stadium);
    for (const StadiumData* ground : {&stadium_Mumbai, &stadium_Sydney}) {
        if (ground->key_stadium == key) return *ground;
    }
    return stadium_Chennai;
}

}  // namespace game

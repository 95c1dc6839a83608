/*
 * Passes the name to the printer with an empty number, so that no digits appear on the shirt.
 */
#include "game/cards/appearance/jersey_namer.h"

#include "game/cards/appearance/jersey_naming_manager.h"

namespace game {

REGISTER(JerseyNamer);

void JerseyNamer::UpdateJersey(std::string_view name, std::string_view, bool isLeft,
                               Color colorToPrint) {
    jerseyNamingManager->Print(*myRenderer, name, "", isLeft, colorToPrint);
}

}  // namespace game

#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class JerseyNamingManager;

/// Puts a player's name on the back of the shirt.
class JerseyNamer : public Behaviour {
public:
    /// The number is not drawn. The print is mirrored unless `isLeft`.
    void UpdateJersey(std::string_view name, std::string_view number, bool isLeft,
                      Color colorToPrint);

private:
    Ref<JerseyNamingManager> jerseyNamingManager;
    Ref<Renderer> myRenderer;

    REFLECT(JerseyNamer, jerseyNamingManager, myRenderer);
};

}  // namespace game

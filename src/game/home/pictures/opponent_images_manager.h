#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class OpponentImages_Manager : public Behaviour {
public:
    /// Fetches an opponent's card picture, and keeps nothing.
    void Downlaod_OppoenentImage(const std::string& assetUrl);

    REFLECT(OpponentImages_Manager, Downlaod_OppoenentImage);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/stadium/character_animation.h"

namespace game {

/// Keeps the crowd stirring.
class AudienceAnimator : public Behaviour {
private:
    void Update() override;

    std::vector<Asset<Texture>> sprites;
    /// Seconds a frame.
    float speed = 0.25f;
    Asset<Material> Crowd;
    /// Has the same material while it plays.
    OptionalRef<CharacterAnimation> celebration;
    FlipBook book;

    REFLECT(AudienceAnimator, sprites, speed, Crowd, celebration);
};

}  // namespace game

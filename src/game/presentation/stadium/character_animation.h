#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/stadium/flip_book.h"

namespace game {

/// Brings the crowd to its feet while the boards show a four or a six.
class CharacterAnimation : public Behaviour {
public:
    void OnBoundaryHit(int runs);
    void OnHitting4() { Show(celebrationSprites_4, true); }
    void OnHitting6() { Show(celebrationSprites_4, true); }
    void OnWicket() { Show(normalSprites, true); }
    void OnNormal() { Show(normalSprites, false); }

    /// Whether it is turning the crowd's frames now.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Show(const std::vector<Asset<Texture>>& frames, bool animate);

    std::vector<Asset<Texture>> sprites, celebrationSprites_4, normalSprites;
    Asset<Material> Crowd;
    /// Seconds a frame.
    float speed = 0.25f;
    bool isAnimate = false;
    FlipBook book;

    REFLECT(CharacterAnimation, celebrationSprites_4, normalSprites, Crowd, speed);
};

}  // namespace game

/*
 * Listens to the boards' boundary event while enabled, picks the set of frames for it, and turns
 * them each update for as long as the animation is on. The event chooses what to show; the flip
 * book does the timing.
 */
#include "game/presentation/stadium/character_animation.h"

#include "engine/core/log.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"

namespace game {

REGISTER(CharacterAnimation);

void CharacterAnimation::OnEnable() {
    UVScrollingDynamicAdboard::OnBountryHit.Add(this, &CharacterAnimation::OnBoundaryHit);
}

void CharacterAnimation::OnDisable() {
    UVScrollingDynamicAdboard::OnBountryHit.Remove(this);
}

void CharacterAnimation::Start() {
    // Without this the countdown would begin at zero and the first page would turn at once.
    book.secondsLeft = speed;
    OnBoundaryHit(0);
}

void CharacterAnimation::Update() {
    if (IsPlaying()) book.Advance(sprites, speed, *Crowd);
}

bool CharacterAnimation::IsPlaying() const {
    return isAnimate && GameData::AudienceAnimationEnabled;
}

void CharacterAnimation::OnBoundaryHit(int runs) {
    log::Info("OnBoundaryHit: {}", runs);
    switch (runs) {
        case 4: return OnHitting4();
        case 6: return OnHitting6();
        // The boards raise 0 when they go back to rest, which ends the celebration here.
        default: return OnNormal();
    }
}

void CharacterAnimation::Show(const std::vector<Asset<Texture>>& frames, bool animate) {
    isAnimate = animate;
    // With crowd animation switched off the old frames stay, though the request is still noted in
    // `isAnimate`; IsPlaying needs both.
    if (GameData::AudienceAnimationEnabled) sprites = frames;
}

}  // namespace game

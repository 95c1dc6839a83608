/*
 * Loads a numbered set of pictures and steps through them on a timer. The sound is played only
 * from `OnEnable`, so `SetSprites` must have run before the node is enabled for its clip to be
 * heard.
 */
#include "game/home/motion/pictures/sprite_anim.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr float kSecondsForEachPicture = 0.2f;

}  // namespace

REGISTER(SpriteAnim);

void SpriteAnim::SetSprites(int id) {
    sprites = Asset<Sprite>::FindAll(resPath + std::to_string(id));
    // An id outside the list leaves no clip, and `OnEnable` then stays silent.
    selAudioClip = id >= 1 && id <= std::ssize(emojiSounds) ? emojiSounds[id - 1] : nullptr;
    step = 0;
}

void SpriteAnim::OnEnable() {
    const Ref<AudioSource> source = node->Get<AudioSource>();
    if (source && selAudioClip && platform::Prefs::GetInt("audio", 1) > 0)
        source->PlayOneShot(selAudioClip);
}

void SpriteAnim::Update() {
    if (!enable || sprites.empty() || Time::Now() < nextPictureAt) return;
    nextPictureAt = Time::Now() + kSecondsForEachPicture;
    // There and back, with each end shown twice.
    const size_t round = 2 * sprites.size();
    const size_t at = step++ % round;
    // Three pictures make a round of 6 steps, shown as 0, 1, 2, 2, 1, 0.
    imgMainSprite->SetSprite(sprites[std::min(at, round - 1 - at)]);
}

}  // namespace game

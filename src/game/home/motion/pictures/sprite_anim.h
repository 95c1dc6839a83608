#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace game {

/// Plays an emoji's pictures forwards and backwards, with its sound.
class SpriteAnim : public Behaviour {
public:
    /// Takes the pictures in the folder `resPath` + `id`; ids start at 1.
    void SetSprites(int id);
    void SetEnable(bool value) { enable = value; }

private:
    void OnEnable() override;
    void Update() override;

    Ref<ui::Image> imgMainSprite;
    std::string resPath = "emojis/";
    std::vector<Asset<AudioClip>> emojiSounds;

    std::vector<Asset<Sprite>> sprites;
    Asset<AudioClip> selAudioClip;
    /// Counts the pictures shown.
    size_t step = 0;
    double nextPictureAt = 0;
    bool enable = true;

    REFLECT(SpriteAnim, imgMainSprite, resPath, emojiSounds, SetSprites, SetEnable);
};

}  // namespace game

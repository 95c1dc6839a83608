#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sparks.h"
#include "game/cards/records/card.h"

namespace game {

/// The light, sparks, word and fanfare that greet a card as it leaves a kit bag. The rarer the
/// card, the more there is of them.
class RevealFlourish : public Behaviour {
public:
    void Greet(CardLevel grade);
    void GreetMoney() { Play(money); }
    void Hide() { SetActive(false); }

private:
    struct Greeting {
        std::string word;
        Color color;
        int sparks = 0;
        Asset<AudioClip> sound;

        REFLECT(Greeting, word, color, sparks, sound);
    };

    void Play(const Greeting& greeting);

    /// By grade.
    std::vector<Greeting> grades;
    Greeting money;
    Ref<ui::Image> rays;
    Ref<ui::Sparks> sparks;
    Ref<ui::Label> word;
    Ref<AudioSource> source;
    tween::Sequence motion;

    REFLECT(RevealFlourish, grades, money, rays, sparks, word, source);
};

}  // namespace game

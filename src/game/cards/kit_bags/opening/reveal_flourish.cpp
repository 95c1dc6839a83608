/*
 * Plays the greeting of a revealed card or money reward. Greet picks an entry by grade, and Play
 * loads it into the widgets, then starts light, word, sparks and sound together.
 */
#include "game/cards/kit_bags/opening/reveal_flourish.h"

#include "engine/tween/ease.h"
#include "game/cards/effects/sound_effect.h"

namespace game {

REGISTER(RevealFlourish);

void RevealFlourish::Greet(CardLevel grade) {
    const auto index = static_cast<size_t>(grade);
    // A grade beyond the list falls back to entry 0: with 4 entries, grade 6 does. The list must
    // not be empty.
    Play(grades.at(index < grades.size() ? index : 0));
}

void RevealFlourish::Play(const Greeting& greeting) {
    constexpr float kCardArrivesAt = 0.3f;
    SetActive(true);
    rays->SetColor(greeting.color);
    rays->node->SetLocalScale(Vec3(0));
    word->SetText(greeting.word);
    word->SetColor(greeting.color);
    word->node->SetLocalScale(Vec3(0));
    sparks->colors = {greeting.color, greeting.color, kWhite};
    sparks->burst = greeting.sparks;
    source->SetClip(greeting.sound);

    // Drops a greeting still waiting for its callback, which would otherwise fire with the new
    // settings.
    motion.Kill();
    motion = tween::NewSequence(this);
    motion
        .InsertCallback(kCardArrivesAt,
                        [this] {
                            sparks->Play();
                            PlayEffect(source);
                        })
        .Insert(kCardArrivesAt, tween::Scale(rays, 1.0f, 0.4f).Ease(Ease::OutBack))
        .Insert(kCardArrivesAt, tween::Scale(word, 1.0f, 0.3f).Ease(Ease::OutBack));
}

}  // namespace game

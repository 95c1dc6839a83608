#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/special/special_shot_data.h"
#include "game/prelude.h"
#include "game/presentation/commentary/special_shot_commentary_data.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Calls a special shot by its name, with a line before it and sometimes one after.
class SpecialShotAudioPlayer : public Behaviour {
public:
    void PlayComment(SpecialShotNames shot);
    /// For trying the sound out.
    void Play() { PlayComment(SpecialShotNames::BFS); }

private:
    void Start() override;
    Routine Speak(std::vector<Asset<AudioClip>> parts);

    SpecialShotCommentaryData specialShotCommentaryData;
    Ref<SpecialShotData> specialShotData;
    Ref<AudioSource> specialShotAudioSource;
    RoutineHandle speaking;

    REFLECT(SpecialShotAudioPlayer, specialShotCommentaryData, specialShotData,
            specialShotAudioSource, Play);
};

}  // namespace game

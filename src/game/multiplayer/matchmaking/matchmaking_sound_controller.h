#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The loop of a search, and the sound of its success.
class MatchmakingSoundController : public Behaviour {
public:
    bool CanPlayGameSound = true;

    void Play_MatchmakingSfx(bool canPlay);
    void Play_OppoenntConnected();

private:
    void OnEnable() override;

    Ref<AudioSource> source_Matchmaking, source_OpponentFound;

    REFLECT(MatchmakingSoundController, source_Matchmaking, source_OpponentFound);
};

}  // namespace game

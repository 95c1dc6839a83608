#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The menus' music and sounds. It lives across scenes.
class ORVA_SoundManager : public Behaviour {
public:
    static inline Ref<ORVA_SoundManager> instance;

    void Play_ButtonClick();
    void Play_PopupClose();

    /// The sound of a refusal or an error.
    void Play_Foul();

    REFLECT(ORVA_SoundManager);
};

}  // namespace game

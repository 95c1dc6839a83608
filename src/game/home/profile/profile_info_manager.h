#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The user's profile.
class ProfileInfo_Manager : public Behaviour {
public:
    /// The avatar, the flag or the nickname has changed.
    static inline Event<> OnValueChange_ProfileData;

    REFLECT(ProfileInfo_Manager);
};

}  // namespace game

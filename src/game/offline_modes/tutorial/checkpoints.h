#pragma once

#include "engine/core/enums.h"
#include "game/prelude.h"
#include "platform/storage/prefs.h"

namespace game {

/// How far the first-time tutorial has come. A member's name is its key in the stored settings.
enum class ConversionCheckPoint {
    IsTutorialEnabled,
    WelcomeMainScreen,
    MatchMakingFirstTime,
    KitBagOpen,
    OpenByGems,
    HelpContent,
    TutorialSkipped,
};

inline bool IsSet(ConversionCheckPoint checkpoint) {
    return platform::Prefs::GetInt(enums::Name(checkpoint)) != 0;
}

inline void Set(ConversionCheckPoint checkpoint, bool value = true) {
    platform::Prefs::SetInt(enums::Name(checkpoint), value);
}

}  // namespace game

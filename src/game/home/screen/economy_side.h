#pragma once

#include "platform/storage/prefs.h"

namespace game {

/// Which of the two economies the home screen shows. It is kept between runs.
class EconomySide {
public:
    static bool IsVrd() { return platform::Prefs::GetInt(kKey) == 1; }
    static void Set(bool isVrd) { platform::Prefs::SetInt(kKey, isVrd); }

private:
    static constexpr auto kKey = "MainScreenVrdShown";
};

}  // namespace game

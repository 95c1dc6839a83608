#pragma once

#include <sstream>

#include "drive/driver/driver.h"

namespace drive {

/// From the first frame to the home scene, as a new guest.
inline void SignIn(Driver& game) {
    std::istringstream steps(R"(
        wait control Login/Guest
        tap Login/Guest
        wait control "ACCEPT"
        tap "ACCEPT"
        wait scene MainScene_NFTMode)");
    game.RunLines(steps, "sign-in");
}

}  // namespace drive

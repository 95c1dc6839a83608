/*
 * Holds, for each platform, a build's version and address and the flags for maintenance and a
 * forced update.
 */
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// The newest build for one platform.
struct VersionControl {
    std::string version;
    bool underMaintenance = false, forceUpdate = false;
    std::string build_url;

    REFLECT(VersionControl, version, underMaintenance, forceUpdate, build_url);
};

struct Version {
    // The member names are the platform keys, so they must match the data exactly.
    VersionControl Android, WindowsPlayer, IPhonePlayer;

    REFLECT(Version, Android, WindowsPlayer, IPhonePlayer);
};

}  // namespace game

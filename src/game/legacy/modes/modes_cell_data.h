#pragma once

#include <string>

namespace game {

/// One row of the list of modes.
struct ModesCellData {
    int matchFormatId = 0;
    std::string modeName, spritePath;
};

}  // namespace game

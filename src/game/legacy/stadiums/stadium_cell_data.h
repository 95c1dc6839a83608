#pragma once

#include <string>

namespace game {

/// One row of the stadium list.
struct StadiumCellData {
    std::string stadiumId;
    /// The catalogue's name in capitals.
    std::string stadiumName;
    bool isUnlocked = false;
    /// The list's resource folder followed by the catalogue's name.
    std::string spritePath;
};

}  // namespace game

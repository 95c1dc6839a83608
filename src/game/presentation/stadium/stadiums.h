#pragma once

#include <string_view>

namespace game {

struct StadiumData {
    /// As a pot names it, in upper case.
    std::string_view key_stadium;
    /// The scene.
    std::string_view address_Stadium;
};

struct Stadiums {
    static constexpr StadiumData stadium_Chennai{"CHENNAI", "Stadium/Chennai"};
    static constexpr StadiumData stadium_Mumbai{"MUMBAI", "Stadium/Mumbai"};
    static constexpr StadiumData stadium_Sydney{"SYDNEY", "Stadium/Sydney"};

    /// The ground that a pot's `stadium` names, in any case; Chennai for any other text.
    static const StadiumData& Named(std::string_view stadium);
};

}  // namespace game

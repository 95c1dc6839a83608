#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/session/net/api_response.h"
#include "game/session/records/card_replies.h"

namespace game {

/// A search among the user's cards. What is empty or 0 is not asked for.
struct CardFilter {
    enum class CardType { Player = 1, Bat, Shot, Fielding };

    /// Set the one of the kind that is asked for. On a failure each one that is set gets none,
    /// or, where `failed` is set and the answer could not be read or the request failed, that
    /// alone is told the reply.
    struct Callbacks {
        std::function<void(const std::optional<FilterPlayerNFT>&)> player;
        std::function<void(const std::optional<FilterBatNFT>&)> bat;
        std::function<void(const std::optional<FilterShotNFT>&)> shot;
        std::function<void(const std::optional<FilterFieldingNFT>&)> fielding;
        ReplyCallback failed;
    };

    CardType type = CardType::Player;
    std::string playerRole;
    std::string categoryName;
    std::string bat;
    std::string batType;
    std::string names;
    std::string sortBy;

    /// Cards to a page.
    int length = 0;
};

}  // namespace game

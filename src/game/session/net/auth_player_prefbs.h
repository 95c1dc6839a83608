#pragma once

#include <optional>
#include <string_view>

#include "game/session/net/player_auth.h"

namespace game {

/// The sign-in that is kept between runs, encrypted, in the stored settings.
class AuthPlayerPrefbs {
public:
    static constexpr std::string_view kUserIdKey = "PlayerAuth_UserId";
    static constexpr std::string_view kBearerTokenKey = "PlayerAuth_BearerToken";

    static void SavePlayerAuth(const PlayerAuth& playerAuth);

    /// None unless both texts are there and decrypt.
    static std::optional<PlayerAuth> GetPlayerAuth();

    static void ClearPlayerAuth();
};

}  // namespace game

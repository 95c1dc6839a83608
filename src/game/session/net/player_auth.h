#pragma once

#include <string>

namespace game {

/// Who is signed in. Neither text may be logged.
class PlayerAuth {
public:
    PlayerAuth(std::string userId, std::string bearerToken)
        : _userId(std::move(userId)), _bearerToken(std::move(bearerToken)) {}

    const std::string& UserId() const { return _userId; }
    const std::string& BearerToken() const { return _bearerToken; }

private:
    std::string _userId;
    std::string _bearerToken;
};

}  // namespace game

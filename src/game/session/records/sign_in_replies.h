/*
 * Holds the replies to signing in, looking up a user and searching names.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/prelude.h"
#include "game/session/records/orva_user_data.h"

namespace game {

struct EmailOTPResponse {
    // An int rather than a bool, like is_already_login below; both start at 0.
    int is_blocked = 0;
    std::string alert_msg;

    REFLECT(EmailOTPResponse, is_blocked, alert_msg);
};

struct LoginSuccess {
    std::string auth_token;
    std::string user_id;
    int is_already_login = 0;
    std::string alert_msg;

    /// For the log: never shows the token.
    std::string ToString() const { return "user_id: " + user_id; }

    REFLECT(LoginSuccess, auth_token, user_id, is_already_login, alert_msg);
};

struct FindUser {
    // The full user record sits one level down, under the key userdata.
    ORVA_UserData userdata;

    REFLECT(FindUser, userdata);
};

struct UserNameDetails {
    std::string nickName;

    REFLECT(UserNameDetails, nickName);
};

struct SearchName {
    std::vector<UserNameDetails> searchName;

    REFLECT(SearchName, searchName);
};

}  // namespace game

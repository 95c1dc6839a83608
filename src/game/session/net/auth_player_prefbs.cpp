/*
 * Keeps the user id and the bearer token in the stored settings, each sealed under the
 * before-login key, because the after-login key is itself cut from a token. SocketHandler sends
 * the stored token as it is, so a change of its form here also changes what the server receives.
 */
#include "game/session/net/auth_player_prefbs.h"

#include "game/session/net/api_encrypter.h"
#include "game/session/net/custom_www_form.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;

void Store(std::string_view key, std::string_view value) {
    // A failed encryption stores an empty text, which Stored reads as no value.
    Prefs::SetString(
        key, APIEncrypter::Encrypt(value, CustomWWWForm::BeforeAuthPassword()).value_or(""));
}

std::string Stored(std::string_view key) {
    const std::string envelope = Prefs::GetString(key);
    if (envelope.empty()) return {};
    const auto [iv, cipherText] = APIEncrypter::GetIVAndData(envelope);
    return APIEncrypter::Decrypt(cipherText, iv, CustomWWWForm::BeforeAuthPassword()).value_or("");
}

}  // namespace

void AuthPlayerPrefbs::SavePlayerAuth(const PlayerAuth& playerAuth) {
    Store(kUserIdKey, playerAuth.UserId());
    Store(kBearerTokenKey, playerAuth.BearerToken());
}

std::optional<PlayerAuth> AuthPlayerPrefbs::GetPlayerAuth() {
    std::string userId = Stored(kUserIdKey);
    std::string bearerToken = Stored(kBearerTokenKey);
    if (userId.empty() || bearerToken.empty()) return std::nullopt;
    return PlayerAuth(std::move(userId), std::move(bearerToken));
}

void AuthPlayerPrefbs::ClearPlayerAuth() {
    // An empty text marks the sign-out; GetPlayerAuth and SocketHandler both test for it.
    Prefs::SetString(kUserIdKey, "");
    Prefs::SetString(kBearerTokenKey, "");
}

}  // namespace game

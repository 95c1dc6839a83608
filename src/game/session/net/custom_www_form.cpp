/*
 * Holds the fields of a request as one JSON object and seals them for sending. The form's type
 * chooses the key: before-login, after-login or, for a score upload, the match's own. SetPassword
 * fills the static after-login key, which forms copy when they are built, so it must run before an
 * AfterAuthWWWForm is made; a form built earlier keeps the old key.
 */
#include "game/session/net/custom_www_form.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "game/session/net/api_encrypter.h"
#include "game/session/net/convert.h"
#include "protocol/envelope.h"
#include "protocol/settings.h"

namespace game {
namespace {

constexpr const char* kDataField = "data";

std::string Sealed(std::string_view text, std::string_view key) {
    return APIEncrypter::Encrypt(text, key).value_or("");
}

}  // namespace

CustomWWWForm::CustomWWWForm(std::string password, json::Object fields)
    : _encryptPassword(std::move(password)) {
    for (auto& [key, value] : fields) AddField(key, std::move(value));
}

void CustomWWWForm::AddField(const std::string& key, json::Value value) {
    // The assignment below would silently overwrite the first value of a repeated name.
    if (_formData.contains(key)) throw std::invalid_argument("the form already has " + key);
    _formData[key] = std::move(value);
}

protocol::FormFields CustomWWWForm::FormData() const {
    return {{kDataField, EncryptedFormDataString()}};
}

protocol::FormFields CustomWWWForm::EncryptedFormData() const {
    return {{kDataField, Sealed(EncryptedFormDataString(), _encryptPassword)}};
}

std::string CustomWWWForm::EncryptedFormDataString() const {
    return Convert::ToJson(_formData);
}

const std::string& CustomWWWForm::BeforeAuthPassword() {
    return protocol::Settings::Current().beforeLoginKey;
}

void CustomWWWForm::SetPassword(std::string_view jwtToken) {
    if (auto key = protocol::KeyFromToken(jwtToken, protocol::Settings::Current().tokenKeyOffset)) {
        _afterAuthPassword = std::move(*key);
    } else {
        log::Error("Not a valid JWT Token");
    }
}

protocol::FormFields GameAuthWWWForm::EncryptedFormData() const {
    // The id takes the static key as it is at this call, while Password(), which is for the reply,
    // still gives the copy made at construction.
    return {{"game_id", Sealed(_gameAuth.game_id, _afterAuthPassword)},
            {kDataField, Sealed(EncryptedFormDataString(), _gameAuth.game_key)}};
}

SealedWWWForm SealedWWWForm::OfGame(protocol::FormFields sealed, std::string_view ticketId) {
    // Within the sign-in that sealed it, the upload goes again byte for byte.
    for (auto& [name, value] : sealed) {
        if (name != "game_id" || ticketId.empty()) continue;
        // An id sealed under an earlier key does not open to `ticketId` under the present one, so
        // it is sealed anew; "data" is never touched.
        if (protocol::OpenEnvelope(value, _afterAuthPassword) != ticketId)
            value = Sealed(ticketId, _afterAuthPassword);
    }
    return SealedWWWForm(std::move(sealed));
}

}  // namespace game

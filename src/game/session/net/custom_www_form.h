#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/prelude.h"
#include "game/session/records/game_auth.h"
#include "protocol/url.h"

namespace game {

/// The fields of one request, and the key that encrypts them and decrypts the reply.
class CustomWWWForm {
public:
    virtual ~CustomWWWForm() = default;

    /// Throws if the name is already present.
    void AddField(const std::string& key, json::Value value);

    /// The one field "data", holding the plain JSON.
    virtual protocol::FormFields FormData() const;

    /// What is sent. A value that could not be encrypted is empty.
    virtual protocol::FormFields EncryptedFormData() const;

    /// The plain JSON of the fields, whatever the name says. Not for the log.
    std::string EncryptedFormDataString() const;

    const std::string& Password() const { return _encryptPassword; }

    static const std::string& BeforeAuthPassword();

    /// Cuts the after-login key out of the login token. An unfit token leaves the key as it is.
    static void SetPassword(std::string_view jwtToken);

protected:
    CustomWWWForm(std::string password, json::Object fields);

    /// Empty until the first login; a logout does not clear it.
    static inline std::string _afterAuthPassword;

private:
    json::Object _formData;
    std::string _encryptPassword;
};

class BeforeAuthWWWForm final : public CustomWWWForm {
public:
    explicit BeforeAuthWWWForm(json::Object fields = {})
        : CustomWWWForm(BeforeAuthPassword(), std::move(fields)) {}
};

class AfterAuthWWWForm final : public CustomWWWForm {
public:
    explicit AfterAuthWWWForm(json::Object fields = {})
        : CustomWWWForm(_afterAuthPassword, std::move(fields)) {}
};

/// The score upload: its fields go under the match's own key, and the game's id under the
/// after-login key, so that the server can find that key.
class GameAuthWWWForm final : public CustomWWWForm {
public:
    explicit GameAuthWWWForm(GameAuth gameAuth, json::Object fields = {})
        : CustomWWWForm(_afterAuthPassword, std::move(fields)), _gameAuth(std::move(gameAuth)) {}

    protocol::FormFields EncryptedFormData() const override;

private:
    GameAuth _gameAuth;
};

/// Fields that were sealed before, sent again as they were; the answer comes under the
/// after-login key.
class SealedWWWForm final : public CustomWWWForm {
public:
    explicit SealedWWWForm(protocol::FormFields sealed)
        : CustomWWWForm(_afterAuthPassword, {}), _sealed(std::move(sealed)) {}

    protocol::FormFields EncryptedFormData() const override { return _sealed; }

    /// A score upload that may have been sealed in an earlier sign-in of the same player: its
    /// ticket's game id goes under the after-login key of now, which the server reads it with,
    /// and its fields stay under the match's own key. Without an id, the upload goes as it was.
    static SealedWWWForm OfGame(protocol::FormFields sealed, std::string_view ticketId);

private:
    protocol::FormFields _sealed;
};

}  // namespace game

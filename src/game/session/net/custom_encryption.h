#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class TextField;
}

namespace game {

/// A developer's panel that decrypts a pasted envelope into the log. No shipped scene holds it.
class CustomEncryption : public Behaviour {
public:
    void OnBeforeAuthEncryptButtonClicked();
    void OnAfterAuthEncryptButtonClicked();

private:
    void LogDecrypted(const std::string& password) const;

    Ref<ui::TextField> inputfield;

    /// Empty for the before-login key of the settings.
    std::string BeforeAuthEncryptPassword;

    /// A pasted login token.
    std::string jwt;
    std::string AfterAuthEncryptPassword;

    REFLECT(CustomEncryption, inputfield, BeforeAuthEncryptPassword, jwt, AfterAuthEncryptPassword,
            OnBeforeAuthEncryptButtonClicked, OnAfterAuthEncryptButtonClicked);
};

}  // namespace game

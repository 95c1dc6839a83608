/*
 * Backs two buttons that decrypt the text of one input field into the log, one with the
 * before-login key or a password set in its place, the other with the key cut from a pasted token.
 */
#include "game/session/net/custom_encryption.h"

#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "game/session/net/api_encrypter.h"
#include "protocol/settings.h"

namespace game {

REGISTER(CustomEncryption);

void CustomEncryption::OnBeforeAuthEncryptButtonClicked() {
    LogDecrypted(BeforeAuthEncryptPassword.empty() ? protocol::Settings::Current().beforeLoginKey
                                                   : BeforeAuthEncryptPassword);
}

void CustomEncryption::OnAfterAuthEncryptButtonClicked() {
    const auto key = protocol::KeyFromToken(jwt, protocol::Settings::Current().tokenKeyOffset);
    if (!key) return log::Info("Not valid encrypt data");
    // Replaces whatever the field held; a token that gives no key leaves it as it was.
    AfterAuthEncryptPassword = *key;
    LogDecrypted(AfterAuthEncryptPassword);
}

void CustomEncryption::LogDecrypted(const std::string& password) const {
    // Text that does not split into an IV and data logs nothing, while a failed decryption logs an
    // empty text.
    if (const auto parts = APIEncrypter::GetQuotedIVAndData(inputfield->Text())) {
        log::Error("{}",
                   APIEncrypter::Decrypt(parts->cipherText, parts->iv, password).value_or(""));
    }
}

}  // namespace game

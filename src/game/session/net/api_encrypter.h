#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "crypto/encoding.h"
#include "game/prelude.h"
#include "protocol/envelope.h"

namespace game {

/// The envelope cipher as the game uses it: a failure is logged and gives none.
class APIEncrypter {
public:
    static std::optional<std::string> Encrypt(std::string_view str, std::string_view key);

    /// Both texts are hexadecimal.
    static std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view iv,
                                              std::string_view password);

    static protocol::EnvelopeParts GetIVAndData(std::string_view encryptedString) {
        return protocol::SplitEnvelope(encryptedString);
    }

    /// The same for an envelope that may stand in double quotes. None, and a line in the log, if
    /// either part is empty.
    static std::optional<protocol::EnvelopeParts> GetQuotedIVAndData(std::string_view text);

    static std::string ToHexString(std::string_view bytes) { return crypto::ToHex(bytes); }
    static std::optional<std::string> FromHexString(std::string_view hexString) {
        return crypto::FromHex(hexString);
    }
    static std::string_view Seperator() { return protocol::kEnvelopeSeparator; }
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "engine/core/xml.h"
#include "game/prelude.h"

namespace game {

/// Local texts under the text pass phrase of the settings: the vector, "@@@@@" and the cipher
/// text. Decrypting throws on anything else.
class XmlEncryptorHelper {
public:
    /// The empty text stays empty, both ways.
    static std::string EncryptString(std::string_view data);
    static std::string DecryptString(std::string_view data);
    /// All that is inside a document's root; its name and attributes stay in the clear.
    static void Encrypt(xml::Element& root);
    static void Decrypt(xml::Element& root);
};

}  // namespace game

/*
 * Packs a vector and a cipher text into one string and takes them apart again, then uses that to
 * hide the content of an XML root in the root's own text. The settings' pass phrase is read on
 * each call, so it must be the same at both ends.
 */
#include "game/foundation/crypto/xml_encryptor_helper.h"

#include "crypto/cipher.h"
#include "engine/core/text.h"
#include "game/foundation/crypto/tqvr_encrypt.h"
#include "protocol/settings.h"

namespace game {
namespace {

// No "@" occurs in Base64, so neither piece can contain the separator.
constexpr auto kSeparator = "@@@@@";

/// What lies between the root's own tags.
std::string InnerMarkup(const xml::Element& root) {
    const std::string whole =
        xml::Element{.name = "r", .children = root.children, .text = root.text}.Dump();
    const size_t start = whole.find('>') + 1, end = whole.rfind("</r>");
    return end == std::string::npos ? "" : whole.substr(start, end - start);
}

}  // namespace

std::string XmlEncryptorHelper::EncryptString(std::string_view data) {
    if (data.empty()) return "";
    const auto encrypted = TqvrEncrypt::Encrypt(data, protocol::Settings::Current().textPassPhrase);
    return encrypted.IV + kSeparator + encrypted.EncryptedText;
}

std::string XmlEncryptorHelper::DecryptString(std::string_view data) {
    if (data.empty()) return "";
    const std::vector<std::string> pieces = text::Split(data, kSeparator);
    if (pieces.size() < 2) throw crypto::CipherError("the encrypted text has no separator");
    return TqvrEncrypt::Decrypt(pieces[1], pieces[0], protocol::Settings::Current().textPassPhrase);
}

void XmlEncryptorHelper::Encrypt(xml::Element& root) {
    if (root.name.empty()) throw xml::Error("The specified element was not found");
    // The markup is taken from the children, so they may only be cleared afterwards.
    root.text = EncryptString(InnerMarkup(root));
    root.children.clear();
}

void XmlEncryptorHelper::Decrypt(xml::Element& root) {
    // The content may be several elements or bare text, so it needs a single root around it to
    // parse.
    xml::Element plain = xml::Parse("<r>" + DecryptString(root.text) + "</r>");
    root.children = std::move(plain.children);
    root.text = std::move(plain.text);
}

}  // namespace game

#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/xml.h"

namespace crypto {

/// A document that can't be encrypted or decrypted: no such element, a key name that nobody
/// knows, an algorithm that is not taken, a damaged cipher value or a wrong key. The message
/// never holds a key or a plain text.
class XmlEncryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// W3C XML Encryption of whole elements under one named Triple-DES key, as other tools read
/// and write it: each element gets a fresh AES-256 content key in CBC mode, which travels
/// beside it wrapped by the Triple-DES key wrap and labelled with the key's name.
class XmlEncryption {
public:
    /// Hands out that many bytes; the secure source unless a build step needs the same bytes
    /// every time.
    using RandomSource = std::function<std::string(std::size_t)>;

    /// 16 bytes, a two-key Triple-DES key: the MD5 digest of the UTF-16 (little-endian) bytes of
    /// a pass phrase, which is UTF-8.
    static std::string TripleDesKeyFromPassPhrase(std::string_view passPhrase);

    /// Replaces the first element of that name, in document order and the root included, by its
    /// `EncryptedData`. Throws XmlEncryptionError "The specified element was not found".
    static void Encrypt(engine::xml::Element& document, std::string_view elementName,
                        std::string_view tripleDesKey, std::string_view keyName,
                        const RandomSource& random = {});

    /// Replaces every `EncryptedData` by what it holds: content under the named key itself, or
    /// under a content key wrapped by it. Throws XmlEncryptionError, and then leaves the document
    /// as it was.
    static void Decrypt(engine::xml::Element& document, std::string_view tripleDesKey,
                        std::string_view keyName);

    /// The Triple-DES key wrap of a key whose length is a multiple of 8 bytes.
    static std::string WrapKey(std::string_view tripleDesKey, std::string_view key,
                               const RandomSource& random = {});
    /// Throws XmlEncryptionError when the check sum fails, which is how a wrong key shows.
    static std::string UnwrapKey(std::string_view tripleDesKey, std::string_view wrapped);
};

}  // namespace crypto

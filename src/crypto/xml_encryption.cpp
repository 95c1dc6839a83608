/*
 * Replaces an XML element by an encrypted form of itself, and opens such forms again. To encrypt,
 * it dumps the element to text, encrypts that under a fresh content key, wraps the content key
 * with the caller's Triple-DES key, and puts both into one `EncryptedData` tree. To decrypt, it
 * walks a copy of the document, picks the cipher by its algorithm name, finds the key by its key
 * name, and parses the plain text back into elements. Failures of the cipher and of the XML parser
 * while opening data are turned into XmlEncryptionError, so callers handle a single type.
 */
#include "crypto/xml_encryption.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "crypto/cipher.h"
#include "crypto/digest.h"
#include "crypto/encoding.h"
#include "crypto/secure_random.h"
#include "engine/core/text.h"

namespace crypto {
namespace {

using engine::xml::Element;

constexpr auto kEncNamespace = "http://www.w3.org/2001/04/xmlenc#";
constexpr auto kSigNamespace = "http://www.w3.org/2000/09/xmldsig#";
constexpr auto kTypeElement = "http://www.w3.org/2001/04/xmlenc#Element";
constexpr auto kTypeContent = "http://www.w3.org/2001/04/xmlenc#Content";
constexpr auto kKeyWrap = "http://www.w3.org/2001/04/xmlenc#kw-tripledes";
constexpr auto kTripleDesCbc = "http://www.w3.org/2001/04/xmlenc#tripledes-cbc";
constexpr auto kAes256Cbc = "http://www.w3.org/2001/04/xmlenc#aes256-cbc";

constexpr std::size_t kContentKeySize = 32;
constexpr std::size_t kCheckSumSize = 8;
/// The fixed vector of the key wrap's second pass (RFC 3217).
constexpr std::string_view kWrapVector("\x4a\xdd\xa2\x2c\x79\xe8\x21\x05", 8);

// How to read one content algorithm. A `keySize` of 0 means that `Open` does not check the key's
// length, as for Triple-DES. `blockSize` is also the length of the vector in front of the value.
struct ContentCipher {
    std::string_view algorithm;
    Cipher cipher;
    std::size_t keySize, blockSize;
};

constexpr std::array kContentCiphers{
    ContentCipher{"http://www.w3.org/2001/04/xmlenc#aes128-cbc", Cipher::AesCbc, 16, 16},
    ContentCipher{"http://www.w3.org/2001/04/xmlenc#aes192-cbc", Cipher::AesCbc, 24, 16},
    ContentCipher{kAes256Cbc, Cipher::AesCbc, 32, 16},
    ContentCipher{kTripleDesCbc, Cipher::TripleDesCbc, 0, 8},
};

// An empty `random` falls back to the secure source. The size is checked because a caller's
// function may return any length, and keys and vectors of another length would shift everything
// after them.
std::string Draw(const XmlEncryption::RandomSource& random, std::size_t count) {
    std::string bytes = random ? random(count) : SecureRandomBytes(count);
    if (bytes.size() != count) throw XmlEncryptionError("the random source gave too few bytes");
    return bytes;
}

/// Without a namespace prefix, which other tools may add.
std::string_view LocalName(std::string_view name) {
    // "xenc:CipherData" becomes "CipherData"; a name without a colon is returned whole.
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Looks at direct children only; the first match wins. The pointer is into `element` and lasts
// only while its children stay unchanged.
const Element* ChildNamed(const Element& element, std::string_view localName) {
    for (const Element& child : element.children) {
        if (LocalName(child.name) == localName) return &child;
    }
    return nullptr;
}

const Element& Require(const Element& element, std::string_view localName) {
    const Element* child = ChildNamed(element, localName);
    if (!child) {
        throw XmlEncryptionError(fmt::format("{} has no {}", LocalName(element.name), localName));
    }
    return *child;
}

Element Leaf(std::string name, std::string text) {
    return Element{.name = std::move(name), .text = std::move(text)};
}

Element Method(std::string_view algorithm) {
    Element method{.name = "EncryptionMethod"};
    method.attributes["Algorithm"] = std::string(algorithm);
    return method;
}

Element CipherData(std::string_view bytes) {
    Element data{.name = "CipherData"};
    data.children.push_back(Leaf("CipherValue", ToBase64(bytes)));
    return data;
}

Element KeyInfo(Element inside) {
    Element info{.name = "KeyInfo"};
    // This changes the default namespace for everything inside, which is why `Encrypt` sets
    // `xmlns` again on the `EncryptedKey` it places here.
    info.attributes["xmlns"] = kSigNamespace;
    info.children.push_back(std::move(inside));
    return info;
}

/// Pads as the standard does (the last byte counts the padding), with the vector in front.
std::string EncryptValue(Cipher cipher, std::size_t blockSize, std::string_view plain,
                         std::string_view key, const XmlEncryption::RandomSource& random) {
    // From 1 to `blockSize`, never 0, so there is always a count to read back. With blocks of 16,
    // a text of 5 bytes gets 10 random bytes and then the byte 11; a text of 16 bytes gets a whole
    // further block.
    const std::size_t padding = blockSize - plain.size() % blockSize;
    std::string padded(plain);
    padded += Draw(random, padding - 1);
    padded += static_cast<char>(padding);
    // Drawn after the padding. A random source that repeats its bytes gives the same output only
    // while this order of draws stays the same.
    const std::string iv = Draw(random, blockSize);
    return iv + Encrypt(cipher, padded, key, iv, Padding::None);
}

std::string DecryptValue(const ContentCipher& content, std::string_view value,
                         std::string_view key) {
    // The least is the vector and one block, since even an empty text is padded to a block. This
    // also makes sure that there is a last byte to read below.
    if (value.size() < 2 * content.blockSize || value.size() % content.blockSize != 0)
        throw XmlEncryptionError("a cipher value has the wrong length");
    const std::string plain = Decrypt(content.cipher, value.substr(content.blockSize), key,
                                      value.substr(0, content.blockSize), Padding::None);
    // Only the last byte can be tested, as the padding before it is random. A wrong key can
    // therefore pass here by chance, and then it is left to the XML parser to notice.
    const auto padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > content.blockSize)
        throw XmlEncryptionError("wrong key or damaged cipher value");
    return plain.substr(0, plain.size() - padding);
}

std::string CipherValue(const Element& holder) {
    const Element& value = Require(Require(holder, "CipherData"), "CipherValue");
    std::optional<std::string> bytes = FromBase64(value.text);
    if (!bytes) throw XmlEncryptionError("a cipher value is not Base64");
    return std::move(*bytes);
}

std::string AlgorithmOf(const Element& holder) {
    const Element* method = ChildNamed(holder, "EncryptionMethod");
    if (!method)
        throw XmlEncryptionError(fmt::format("{} names no algorithm", LocalName(holder.name)));
    return method->Attribute("Algorithm");
}

bool NamesKey(const Element& keyInfo, std::string_view keyName) {
    const Element* name = ChildNamed(keyInfo, "KeyName");
    // Trimmed because a document laid out with indents may have white space around the name.
    return name && engine::text::Trim(name->text) == keyName;
}

/// The key that opens an `EncryptedData`: the named key itself, or a content key it wraps.
std::string ContentKey(const Element& encrypted, std::string_view tripleDesKey,
                       std::string_view keyName) {
    const Element& keyInfo = Require(encrypted, "KeyInfo");
    // The name directly in this `KeyInfo` means that the data is under the shared key itself, with
    // no wrapped key to look for.
    if (NamesKey(keyInfo, keyName)) return std::string(tripleDesKey);
    for (const Element& child : keyInfo.children) {
        if (LocalName(child.name) != "EncryptedKey") continue;
        const Element* wrappedInfo = ChildNamed(child, "KeyInfo");
        // There may be several wrapped keys under different names, so one that belongs to another
        // name is passed over instead of failing.
        if (!wrappedInfo || !NamesKey(*wrappedInfo, keyName)) continue;
        // Checked only once the name has matched, so a foreign wrap under another name does no
        // harm.
        if (AlgorithmOf(child) != kKeyWrap)
            throw XmlEncryptionError("a content key is wrapped in a way that is not taken");
        return XmlEncryption::UnwrapKey(tripleDesKey, CipherValue(child));
    }
    throw XmlEncryptionError(fmt::format("no key is known by the name of the encrypted data"));
}

/// The elements that an `EncryptedData` stood for: one, or all the content it held.
std::vector<Element> Open(const Element& encrypted, std::string_view tripleDesKey,
                          std::string_view keyName) {
    const std::string algorithm = AlgorithmOf(encrypted);
    const auto content = std::ranges::find(kContentCiphers, algorithm, &ContentCipher::algorithm);
    if (content == kContentCiphers.end())
        throw XmlEncryptionError("the data is encrypted in a way that is not taken");
    const std::string key = ContentKey(encrypted, tripleDesKey, keyName);
    // AES-256 data, for example, needs 32 bytes here, whatever length the wrapped key came out
    // with.
    if (content->keySize != 0 && key.size() != content->keySize)
        throw XmlEncryptionError("the content key has the wrong length");
    std::string plain;
    try {
        plain = DecryptValue(*content, CipherValue(encrypted), key);
    } catch (const CipherError&) {
        throw XmlEncryptionError("wrong key or damaged cipher value");
    }
    // Data that states no type is taken as one whole element.
    const std::string type = encrypted.Attribute("Type", kTypeElement);
    try {
        // Content may have several elements side by side, such as "<a/><b/>", which is no document
        // by itself. The wrapper gives it a root, and only the children of that root are handed
        // on.
        if (type == kTypeContent)
            return engine::xml::Parse("<content>" + plain + "</content>").children;
        return {engine::xml::Parse(plain, "decrypted element")};
    } catch (const engine::xml::Error&) {
        // The same message as for a bad cipher value, since text that can't be parsed is what a
        // wrong key leaves when its padding byte happened to fit.
        throw XmlEncryptionError("wrong key or damaged cipher value");
    }
}

bool IsEncryptedData(const Element& element) {
    return LocalName(element.name) == "EncryptedData";
}

// Rebuilds the list of children in order, because one `EncryptedData` may become no element, one
// or several. Children are moved out on the way, so an exception leaves `parent` half emptied;
// `Decrypt` therefore passes in a copy.
void DecryptChildren(Element& parent, std::string_view tripleDesKey, std::string_view keyName) {
    std::vector<Element> children;
    children.reserve(parent.children.size());
    for (Element& child : parent.children) {
        if (!IsEncryptedData(child)) {
            DecryptChildren(child, tripleDesKey, keyName);
            children.push_back(std::move(child));
            continue;
        }
        for (Element& opened : Open(child, tripleDesKey, keyName)) {
            // What was encrypted may hold encrypted parts of its own.
            Element holder{.children = {std::move(opened)}};
            // The holder lets an opened element that is itself an `EncryptedData` be replaced too,
            // not just the ones below it.
            DecryptChildren(holder, tripleDesKey, keyName);
            for (Element& part : holder.children) children.push_back(std::move(part));
        }
    }
    parent.children = std::move(children);
}

// Tests an element before its children, which gives document order. The whole name is compared,
// prefix included, unlike in `LocalName`.
Element* FindFirst(Element& element, std::string_view name) {
    if (element.name == name) return &element;
    for (Element& child : element.children) {
        if (Element* found = FindFirst(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::string XmlEncryption::TripleDesKeyFromPassPhrase(std::string_view passPhrase) {
    std::string littleEndian;
    for (const char32_t character : engine::text::Decode(passPhrase)) {
        // Beyond the first plane a character takes two units.
        if (character > 0xFFFF) {
            // The lower 20 bits are split into two halves of 10. U+1F600 leaves 0xF600, which
            // gives the units 0xD83D and 0xDE00, written as the bytes 3D D8 00 DE.
            const char32_t rest = character - 0x10000;
            for (const char32_t unit : {0xD800 + (rest >> 10), 0xDC00 + (rest & 0x3FF)}) {
                littleEndian += static_cast<char>(unit & 0xFF);
                littleEndian += static_cast<char>(unit >> 8);
            }
            continue;
        }
        // Low byte first: "A" becomes 41 00. Another byte order would give another digest, and so
        // a key that opens nothing written before.
        littleEndian += static_cast<char>(character & 0xFF);
        littleEndian += static_cast<char>(character >> 8);
    }
    return Md5(littleEndian);
}

std::string XmlEncryption::WrapKey(std::string_view tripleDesKey, std::string_view key,
                                   const RandomSource& random) {
    if (key.empty() || key.size() % kDesBlockSize != 0)
        throw XmlEncryptionError("a wrapped key must be a whole number of blocks");
    // The first 8 bytes of the key's SHA-1 go behind it. A key of 32 bytes grows to 40 here, and
    // to 48 with the vector in front.
    const std::string withSum = std::string(key) + Sha1(key).substr(0, kCheckSumSize);
    const std::string iv = Draw(random, kDesBlockSize);
    std::string inner =
        iv + crypto::Encrypt(Cipher::TripleDesCbc, withSum, tripleDesKey, iv, Padding::None);
    // Reversing puts the end of the first pass, which in CBC depends on every block before it, at
    // the start of the second pass.
    std::ranges::reverse(inner);
    return crypto::Encrypt(Cipher::TripleDesCbc, inner, tripleDesKey, kWrapVector, Padding::None);
}

std::string XmlEncryption::UnwrapKey(std::string_view tripleDesKey, std::string_view wrapped) {
    // The least is three blocks: the vector, one block of key and the check sum. Shorter input
    // would leave nothing to cut the key from.
    if (wrapped.size() < 3 * kDesBlockSize || wrapped.size() % kDesBlockSize != 0)
        throw XmlEncryptionError("a wrapped key has the wrong length");
    try {
        std::string inner = crypto::Decrypt(Cipher::TripleDesCbc, wrapped, tripleDesKey,
                                            kWrapVector, Padding::None);
        std::ranges::reverse(inner);
        // The steps of `WrapKey` backwards. After the reversal the first block is the vector that
        // was put in front, and the rest is the key with its check sum.
        const std::string withSum = crypto::Decrypt(
            Cipher::TripleDesCbc, std::string_view(inner).substr(kDesBlockSize), tripleDesKey,
            std::string_view(inner).substr(0, kDesBlockSize), Padding::None);
        const std::string key = withSum.substr(0, withSum.size() - kCheckSumSize);
        // The pass has no padding to test, so this comparison is what tells a right key from a
        // wrong one.
        if (!EqualInConstantTime(Sha1(key).substr(0, kCheckSumSize),
                                 std::string_view(withSum).substr(key.size())))
            throw XmlEncryptionError("wrong key or damaged wrapped key");
        return key;
    } catch (const CipherError&) {
        throw XmlEncryptionError("wrong key or damaged wrapped key");
    }
}

void XmlEncryption::Encrypt(Element& document, std::string_view elementName,
                            std::string_view tripleDesKey, std::string_view keyName,
                            const RandomSource& random) {
    Element* target = FindFirst(document, elementName);
    if (!target) throw XmlEncryptionError("The specified element was not found");

    // The target is overwritten only at the very end, after everything that can fail has been
    // done, so an exception leaves the document as it was.
    const std::string contentKey = Draw(random, kContentKeySize);
    const std::string value =
        EncryptValue(Cipher::AesCbc, kAesBlockSize, target->Dump(), contentKey, random);

    // The result nests as `EncryptedData`, `KeyInfo`, `EncryptedKey`, `KeyInfo`, `KeyName`.
    // `ContentKey` follows the same path, so the two must change together.
    Element wrapped{.name = "EncryptedKey"};
    wrapped.attributes["xmlns"] = kEncNamespace;
    wrapped.children.push_back(Method(kKeyWrap));
    wrapped.children.push_back(KeyInfo(Leaf("KeyName", std::string(keyName))));
    wrapped.children.push_back(CipherData(WrapKey(tripleDesKey, contentKey, random)));

    Element encrypted{.name = "EncryptedData"};
    encrypted.attributes["xmlns"] = kEncNamespace;
    encrypted.attributes["Type"] = kTypeElement;
    encrypted.children.push_back(Method(kAes256Cbc));
    encrypted.children.push_back(KeyInfo(std::move(wrapped)));
    encrypted.children.push_back(CipherData(value));
    *target = std::move(encrypted);
}

void XmlEncryption::Decrypt(Element& document, std::string_view tripleDesKey,
                            std::string_view keyName) {
    // The root is a child of a holder, so that it may be replaced like any other element.
    Element holder{.children = {document}};
    DecryptChildren(holder, tripleDesKey, keyName);
    // An encrypted root of the content type may open to no element or to several, and neither can
    // be a document.
    if (holder.children.size() != 1)
        throw XmlEncryptionError("the decrypted document has no single root");
    document = std::move(holder.children.front());
}

}  // namespace crypto

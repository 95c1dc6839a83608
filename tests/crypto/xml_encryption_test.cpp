/*
 * Seals parts of an XML document by the W3C's XML Encryption and opens them again. The pass phrase
 * gives a Triple-DES key, which wraps the AES-256 content key that encrypts the element itself.
 * Encrypt and Decrypt change the document in place, so the tests compare its dump with that of a
 * fresh parse. The last two tests exchange documents with the xmlsec1 command, which has to be
 * installed.
 */
#include <cstdio>
#include <fstream>

#include "crypto/digest.h"
#include "crypto/encoding.h"
#include "crypto/xml_encryption.h"
#include "engine/core/files.h"
#include "support/temporary_folder.h"

namespace crypto {
namespace {

using engine::xml::Element;

// Stands readable in the sealed document, and Decrypt refuses any other name. The template in the
// last test spells it out again, so the two must change together.
constexpr std::string_view kKeyName = "yBVIHak";
// Has two teams elements, so that a test can tell the first from the second, and a player's name
// to search for in the sealed text.
constexpr auto kDocument =
    "<groups><teams type=\"ODI\"><team id=\"NZ\"><name>New Zealand</name>"
    "<players><player id=\"1\"><name>Kofi Marwick</name></player></players></team></teams>"
    "<teams type=\"TEST\"/></groups>";

std::string Key() {
    return XmlEncryption::TripleDesKeyFromPassPhrase("47QRT93#");
}

std::string RunTool(const std::string& command) {
    // Error output is joined to the normal output so that a failed run explains itself in the
    // test's message. Callers parse the result as XML, so the tool must print nothing else when it
    // succeeds.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << output;
    return output;
}

/// The other tool takes a two-key Triple-DES key in its three-key form.
std::filesystem::path WriteToolKey(const TemporaryFolder& folder) {
    const std::string key = Key();
    const std::filesystem::path path = folder.path / "key.bin";
    // Two-key Triple-DES uses its first key again as the third, so the 16 bytes followed by their
    // first 8 make the 24 that the tool expects.
    engine::files::Write(path, key + key.substr(0, 8));
    return path;
}

TEST(XmlEncryption, TheKeyIsTheDigestOfThePassPhraseInUtf16) {
    // The low byte of each character comes first. The length of 16 is needed because the text
    // would otherwise end at its first zero byte, and the pieces are kept apart because a digit
    // right after \0 would be read as part of the octal escape.
    EXPECT_EQ(Key(), Md5(std::string("4\0"
                                     "7\0"
                                     "Q\0"
                                     "R\0"
                                     "T\0"
                                     "9\0"
                                     "3\0"
                                     "#\0",
                                     16)));
    EXPECT_EQ(Key().size(), 16u);
}

TEST(XmlEncryption, EncryptsTheWholeElementUnderAWrappedContentKey) {
    Element document = engine::xml::Parse(kDocument);
    // The element named is the root, so the document itself turns into the EncryptedData.
    XmlEncryption::Encrypt(document, "groups", Key(), kKeyName);

    EXPECT_EQ(document.name, "EncryptedData");
    EXPECT_EQ(document.Attribute("Type"), "http://www.w3.org/2001/04/xmlenc#Element");
    EXPECT_EQ(document.Child("EncryptionMethod")->Attribute("Algorithm"),
              "http://www.w3.org/2001/04/xmlenc#aes256-cbc");
    // The content key travels inside the document, wrapped by the named key. This reference points
    // into the tree and is of no use once Decrypt has replaced it.
    const Element& wrapped = *document.Child("KeyInfo")->Child("EncryptedKey");
    EXPECT_EQ(wrapped.Child("EncryptionMethod")->Attribute("Algorithm"),
              "http://www.w3.org/2001/04/xmlenc#kw-tripledes");
    EXPECT_EQ(wrapped.Child("KeyInfo")->Child("KeyName")->text, kKeyName);
    EXPECT_EQ(document.Dump().find("Marwick"), std::string::npos);

    Element again = engine::xml::Parse(kDocument);
    XmlEncryption::Encrypt(again, "groups", Key(), kKeyName);
    EXPECT_NE(again.Dump(), document.Dump()) << "each save has a content key of its own";

    XmlEncryption::Decrypt(document, Key(), kKeyName);
    EXPECT_EQ(document.Dump(), engine::xml::Parse(kDocument).Dump());
}

TEST(XmlEncryption, EncryptsTheFirstElementOfThatNameInsideADocument) {
    Element document = engine::xml::Parse(kDocument);
    XmlEncryption::Encrypt(document, "teams", Key(), kKeyName);
    // Only the first of the two teams is sealed. Its place among the children is kept, so
    // decrypting restores the original order.
    ASSERT_EQ(document.children.size(), 2u);
    EXPECT_EQ(document.children[0].name, "EncryptedData");
    EXPECT_EQ(document.children[1].Attribute("type"), "TEST");
    XmlEncryption::Decrypt(document, Key(), kKeyName);
    EXPECT_EQ(document.Dump(), engine::xml::Parse(kDocument).Dump());

    // The message is compared as well as the type, hence the try block instead of EXPECT_THROW.
    try {
        XmlEncryption::Encrypt(document, "stadiums", Key(), kKeyName);
        FAIL() << "encrypted an element that is not there";
    } catch (const XmlEncryptionError& error) {
        EXPECT_STREQ(error.what(), "The specified element was not found");
    }
}

TEST(XmlEncryption, RefusesAWrongKeyOrNameOrDamageAndLeavesTheDocumentAlone) {
    Element sealed = engine::xml::Parse(kDocument);
    XmlEncryption::Encrypt(sealed, "groups", Key(), kKeyName);
    // The wrapped key has the first CipherValue and the content the last, so the search runs from
    // the end. Character 30 of the base64 holds bits of bytes 22 and 23, which are past the 16
    // bytes of the vector.
    std::string damaged = sealed.Dump();
    // In the first block after the vector, so that the start of the element is garbled: the last
    // block may be all padding, which a damaged byte can leave looking sound.
    const std::size_t value =
        damaged.rfind("<CipherValue>") + std::string_view("<CipherValue>").size() + 30;
    // Swapping one letter of the alphabet for another always changes the value but leaves it valid
    // base64, so the refusal has to come from the decryption.
    damaged[value] = damaged[value] == 'A' ? 'B' : 'A';

    // The unknown name comes with the right key and must be refused all the same.
    const struct {
        const char* what;
        std::string text, key, keyName;
    } cases[] = {
        {"wrong key", sealed.Dump(), XmlEncryption::TripleDesKeyFromPassPhrase("12ABC34!"),
         std::string(kKeyName)},
        {"unknown key name", sealed.Dump(), Key(), "someone"},
        {"damaged value", damaged, Key(), std::string(kKeyName)},
    };
    for (const auto& [what, text, key, keyName] : cases) {
        SCOPED_TRACE(what);
        Element document = engine::xml::Parse(text);
        EXPECT_THROW(XmlEncryption::Decrypt(document, key, keyName), XmlEncryptionError);
        // Decrypt may replace the element only after everything has succeeded, so a caller still
        // has the sealed document after a failure.
        EXPECT_EQ(document.Dump(), engine::xml::Parse(text).Dump());
    }
}

TEST(XmlEncryption, TheKeyWrapChecksItsSum) {
    const std::string contentKey(32, '\x5a');
    const std::string wrapped = XmlEncryption::WrapKey(Key(), contentKey);
    // The 32 bytes of the key gain a checksum of 8 and a vector of 8.
    EXPECT_EQ(wrapped.size(), 48u);
    EXPECT_EQ(XmlEncryption::UnwrapKey(Key(), wrapped), contentKey);
    std::string bent = wrapped;
    // One flipped bit is enough to make the checksum disagree.
    bent[20] ^= 1;
    EXPECT_THROW(XmlEncryption::UnwrapKey(Key(), bent), XmlEncryptionError);
    // Three bytes are no multiple of the 8-byte block, and the wrap adds no padding.
    EXPECT_THROW(XmlEncryption::WrapKey(Key(), "odd"), XmlEncryptionError);
}

// The standard's own reference tool, on both sides of the exchange.
TEST(XmlEncryption, TheReferenceToolDecryptsWhatWeWrite) {
    const TemporaryFolder folder;
    const std::filesystem::path key = WriteToolKey(folder);
    Element document = engine::xml::Parse(kDocument);
    XmlEncryption::Encrypt(document, "groups", Key(), kKeyName);
    engine::files::Write(folder.path / "sealed.xml", document.Dump());

    // The option ties the key file to the name that the tool will find in the document's KeyName.
    const std::string plain =
        RunTool(fmt::format("xmlsec1 --decrypt --deskey:{} {} {}", kKeyName, key.string(),
                            (folder.path / "sealed.xml").string()));
    // Both sides are parsed and dumped, so an XML declaration or a different way of writing the
    // same tree makes no difference.
    EXPECT_EQ(engine::xml::Parse(plain).Dump(), engine::xml::Parse(kDocument).Dump());
}

TEST(XmlEncryption, WeDecryptWhatTheReferenceToolWrites) {
    const TemporaryFolder folder;
    const std::filesystem::path key = WriteToolKey(folder);
    engine::files::Write(folder.path / "plain.xml", kDocument);
    // Its template: the element under a fresh AES key, wrapped by the named Triple-DES key.
    engine::files::Write(
        folder.path / "template.xml",
        "<EncryptedData xmlns=\"http://www.w3.org/2001/04/xmlenc#\" "
        "Type=\"http://www.w3.org/2001/04/xmlenc#Element\">"
        "<EncryptionMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#aes256-cbc\"/>"
        "<KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
        "<EncryptedKey xmlns=\"http://www.w3.org/2001/04/xmlenc#\">"
        "<EncryptionMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#kw-tripledes\"/>"
        "<KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><KeyName>yBVIHak</KeyName>"
        "</KeyInfo><CipherData><CipherValue/></CipherData></EncryptedKey></KeyInfo>"
        "<CipherData><CipherValue/></CipherData></EncryptedData>");
    // The tool makes the session key, encrypts the element with it, wraps it with the named key,
    // and fills in the two empty CipherValue elements of the template.
    const std::string sealed = RunTool(
        fmt::format("xmlsec1 --encrypt --deskey:{} {} --session-key aes-256 --xml-data {} {}",
                    kKeyName, key.string(), (folder.path / "plain.xml").string(),
                    (folder.path / "template.xml").string()));

    Element document = engine::xml::Parse(sealed);
    // Makes sure that the tool replaced the whole root, so that Decrypt has something to open.
    ASSERT_EQ(document.name, "EncryptedData");
    XmlEncryption::Decrypt(document, Key(), kKeyName);
    EXPECT_EQ(document.Dump(), engine::xml::Parse(kDocument).Dump());
}

}  // namespace
}  // namespace crypto

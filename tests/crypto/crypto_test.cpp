/*
 * Holds the ciphers to the results of the openssl command, the digests to published values, and
 * the encodings to strict reading of their input. The cipher comparison uses fresh random bytes on
 * every run and needs a shell with openssl; the other tests use fixed input.
 */
#include <cstdio>

#include "crypto/cipher.h"
#include "crypto/digest.h"
#include "crypto/encoding.h"
#include "crypto/secure_random.h"

namespace crypto {
namespace {

/// What `openssl enc` makes of the same bytes, key and vector.
std::string CommandLineEncrypt(std::string_view name, std::string_view plain, std::string_view key,
                               std::string_view iv) {
    // The plain bytes travel as base64, because zero bytes and quotes wouldn't survive the shell's
    // quoting. ECB has no vector, so an empty one drops the -iv option altogether.
    const std::string command = fmt::format(
        "printf %s '{}' | openssl base64 -d -A | openssl enc -{} -K {} {} | openssl base64",
        ToBase64(plain), name, ToHex(key), iv.empty() ? "" : "-iv " + ToHex(iv));
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int keeps EOF apart from the byte 0xFF, which a char could not.
    for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0);
    // The tool breaks its base64 after 64 characters: 80 sealed bytes make 108 characters on two
    // lines. FromBase64 therefore has to accept line breaks.
    return FromBase64(output).value();
}

TEST(Cipher, AgreesWithTheCommandLineTool) {
    // AesCbc stands for three tools' names because the length of the key picks the variant. A
    // Triple-DES key of 16 bytes is the two-key form.
    const struct {
        const char* name;
        Cipher cipher;
        std::size_t keySize, ivSize;
    } cases[] = {
        {"aes-128-cbc", Cipher::AesCbc, 16, 16},       {"aes-192-cbc", Cipher::AesCbc, 24, 16},
        {"aes-256-cbc", Cipher::AesCbc, 32, 16},       {"des-ede-cbc", Cipher::TripleDesCbc, 16, 8},
        {"des-ede3-cbc", Cipher::TripleDesCbc, 24, 8}, {"des-ede", Cipher::TripleDesEcb, 16, 0},
        {"des-ede3", Cipher::TripleDesEcb, 24, 0},
    };
    for (const auto& [name, cipher, keySize, ivSize] : cases) {
        // Covers the cases of padding: nothing but padding, a full last block that gets another
        // block after it, and 77 bytes, which need 3 more to reach 80 for both block sizes.
        for (const std::size_t length : {0, 16, 77}) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", name, length));
            const std::string plain = SecureRandomBytes(length);
            const std::string key = SecureRandomBytes(keySize);
            const std::string iv = SecureRandomBytes(ivSize);
            const std::string expected = CommandLineEncrypt(name, plain, key, iv);
            EXPECT_EQ(Encrypt(cipher, plain, key, iv), expected);
            EXPECT_EQ(Decrypt(cipher, expected, key, iv), plain);
        }
    }
}

TEST(Cipher, RefusesWrongSizesKeysAndDamage) {
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    const std::string sealed = Encrypt(Cipher::AesCbc, "howzat", key, iv);
    EXPECT_THROW(Encrypt(Cipher::AesCbc, "x", std::string(31, 'k'), iv), CipherError);
    EXPECT_THROW(Encrypt(Cipher::AesCbc, "x", key, "short"), CipherError);
    // CBC has no checksum, so a wrong key shows only in the padding, which about one random key in
    // 256 leaves looking valid. Fixed keys and text make the outcome the same on each run.
    EXPECT_THROW(Decrypt(Cipher::AesCbc, sealed, std::string(32, 'w'), iv), CipherError);
    // The six letters seal to one block of 16 bytes, and 15 are no whole block. The empty text
    // below fails as well, since even an empty message seals to a block of padding.
    EXPECT_THROW(Decrypt(Cipher::AesCbc, sealed.substr(1), key, iv), CipherError);
    EXPECT_THROW(Decrypt(Cipher::AesCbc, "", key, iv), CipherError);
}

TEST(Digest, GivesThePublishedValues) {
    EXPECT_EQ(ToLowerHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToLowerHex(Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Encoding, Base64PadsAndRefusesWhatIsMalformed) {
    // The last pair yields the sextets 62, 63 and 60, and so reaches the two signs + and / at the
    // end of the alphabet.
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: no padding, too little of it, a lone character that holds less than a byte, data
    // after the padding, and a character outside the alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm@v"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Encoding, HexTakesEitherCaseAndRefusesAnOddDigit) {
    EXPECT_EQ(ToHex("\x01\xab"), "01AB");
    EXPECT_EQ(FromHex("01aB"), "\x01\xab");
    EXPECT_EQ(FromHex(""), "");
    // A number parser such as strtol would let the sign, the space and the 0x prefix through, so
    // they are tried here.
    for (const char* text : {"0g", "-1", " 1", "0x", "01aBf", "f"})
        EXPECT_EQ(FromHex(text), std::nullopt) << text;
}

}  // namespace
}  // namespace crypto

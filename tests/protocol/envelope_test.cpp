/*
 * Seals text under a 32-character key and opens it again, checking both the sealed form (vector,
 * separator, cipher text, in hexadecimal) and what opening refuses.
 */
#include "protocol/envelope.h"

namespace protocol {
namespace {

constexpr std::string_view kKey = "0123456789ABCDEF0123456789ABCDEF";

TEST(Envelope, SealsUnderAFreshVectorEachTime) {
    const std::string first = SealEnvelope("{\"name\":\"Zoë\"}", kKey);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{32}qpxogxvlx([0-9A-F]{32})+"));
    EXPECT_NE(first, SealEnvelope("{\"name\":\"Zoë\"}", kKey));
    EXPECT_EQ(OpenEnvelope(first, kKey), "{\"name\":\"Zoë\"}");
    // A second separator ends the cipher text, and what follows it is ignored.
    EXPECT_EQ(OpenEnvelope(first + "qpxogxvlxIGNORED", kKey), "{\"name\":\"Zoë\"}");
}

TEST(Envelope, OpensWhatAnotherToolSealedAndNothingDamaged) {
    const std::string iv = "000102030405060708090a0b0c0d0e0f";
    // Lower-case digits, where sealing writes capitals: opening takes both.
    const std::string cipherText = "84e53d8ca41653e3286c6abf02ca6598";
    const std::string sealed = iv + "qpxogxvlx" + cipherText;
    EXPECT_EQ(OpenEnvelope(sealed, kKey), "{}");
    EXPECT_EQ(OpenEnvelope(sealed, std::string(32, 'x')), std::nullopt);
    EXPECT_EQ(OpenEnvelope(sealed, ""), std::nullopt);
    // In turn: nothing, no separator, no vector, no cipher text, a part block, a wrong digit, half
    // a byte, a vector too long.
    for (const std::string& damaged :
         {std::string(), iv + cipherText, "qpxogxvlx" + cipherText, iv + "qpxogxvlx", sealed + "00",
          "zz" + sealed.substr(2), sealed + "0", iv + "0qpxogxvlx" + cipherText}) {
        EXPECT_EQ(OpenEnvelope(damaged, kKey), std::nullopt) << damaged;
    }
}

TEST(Envelope, TakesAKeyOnlyFromATokenThatIsLongEnough) {
    const std::string token = "head" + std::string(kKey);
    // 4 + 32 is the token's whole length; from 5 only 31 characters are left.
    EXPECT_EQ(KeyFromToken(token, 4), kKey);
    EXPECT_EQ(KeyFromToken(token, 5), std::nullopt);
    EXPECT_EQ(KeyFromToken(token, 500), std::nullopt);
}

}  // namespace
}  // namespace protocol

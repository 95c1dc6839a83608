/*
 * Draws ids, tokens, keys and codes from the secure generator, as hex of random bytes or as
 * characters picked from an alphabet, and hashes secrets for storage.
 */
#include "server/api/secrets.h"

#include "crypto/digest.h"
#include "crypto/encoding.h"
#include "crypto/secure_random.h"
#include "protocol/envelope.h"

namespace server {
namespace {

constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kIdBytes = 12;
constexpr std::size_t kTokenTail = 32;
constexpr std::size_t kGameKeyLength = 32;
constexpr std::size_t kRoomCodeLength = 8;
constexpr std::size_t kOneTimeCodeLength = 6;

// Each character is picked independently, so six digits give a million equally likely texts,
// leading zeros included.
std::string Draw(std::string_view alphabet, std::size_t length) {
    std::string text(length, ' ');
    for (char& character : text) character = alphabet[crypto::SecureRandomBelow(alphabet.size())];
    return text;
}

}  // namespace

std::string NewId() {
    return crypto::ToLowerHex(crypto::SecureRandomBytes(kIdBytes));
}

std::string NewToken(std::size_t keyOffset) {
    return Draw(kLettersAndDigits, keyOffset + protocol::kTokenKeyLength + kTokenTail);
}

std::string NewGameKey() {
    return Draw(kLettersAndDigits, kGameKeyLength);
}

std::string NewRoomCode() {
    // I, L, O, 0 and 1 are left out. Room lookup capitalizes the typed code, so a small letter
    // here would make rooms unfindable.
    return Draw("ABCDEFGHJKMNPQRSTUVWXYZ23456789", kRoomCodeLength);
}

std::string NewOneTimeCode() {
    return Draw("0123456789", kOneTimeCodeLength);
}

std::string HashSecret(std::string_view secret) {
    return crypto::ToLowerHex(crypto::Sha256(secret));
}

}  // namespace server

/*
 * Computes raw digests through one shared call to OpenSSL, and compares byte strings without
 * stopping at the first difference.
 */
#include "crypto/digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace crypto {
namespace {

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw std::runtime_error("the digest is not available");
    }
    // Built from a pointer range, since a raw digest may hold zero bytes.
    return {digest, digest + size};
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // The sizes must match first, because the comparison reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace crypto

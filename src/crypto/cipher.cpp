/*
 * Encrypts and decrypts whole texts in memory with OpenSSL. Both public functions go through one
 * `Transform` and differ only in the direction they pass: it picks the algorithm by cipher and key
 * size, checks the sizes of vector and text, then runs the init, update and final steps over one
 * buffer. Calls share no context, and a refused argument or failed step is thrown as CipherError.
 */
#include "crypto/cipher.h"

#include <climits>
#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace crypto {
namespace {

struct Variant {
    Cipher cipher;
    std::size_t keySize;
    const EVP_CIPHER* (*get)();
};

// A key size without a row for its cipher is refused. The 16-byte triple DES rows are the two-key
// form, whose first key serves again as the third.
constexpr Variant kVariants[] = {
    {Cipher::AesCbc, 16, EVP_aes_128_cbc},        {Cipher::AesCbc, 24, EVP_aes_192_cbc},
    {Cipher::AesCbc, 32, EVP_aes_256_cbc},        {Cipher::TripleDesCbc, 16, EVP_des_ede_cbc},
    {Cipher::TripleDesCbc, 24, EVP_des_ede3_cbc}, {Cipher::TripleDesEcb, 16, EVP_des_ede_ecb},
    {Cipher::TripleDesEcb, 24, EVP_des_ede3_ecb},
};

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* Choose(Cipher cipher, std::size_t keySize) {
    for (const Variant& variant : kVariants) {
        if (variant.cipher == cipher && variant.keySize == keySize) return variant.get();
    }
    throw CipherError(fmt::format("a key of {} bytes does not fit the cipher", keySize));
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(Direction direction, Cipher cipher, std::string_view input,
                      std::string_view key, std::string_view iv, Padding padding) {
    const EVP_CIPHER* algorithm = Choose(cipher, key.size());
    // ECB has a vector length of 0, so a vector given with it is refused too.
    if (iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(algorithm))) {
        throw CipherError(fmt::format("a vector of {} bytes does not fit the cipher", iv.size()));
    }
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) throw CipherError("the text is too long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds at most one block, and a full one when the text already ends on a block: 16
    // bytes under AES become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), algorithm, nullptr, Bytes(key), Bytes(iv),
                          static_cast<int>(direction)) &&
        EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7 ? 1 : 0) &&
        EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!done) {
        // Left in the thread's queue, the error would be blamed on the next TLS call.
        ERR_clear_error();
        throw CipherError("wrong key or damaged text");
    }
    // Cut to what was written: encrypting 20 padded bytes under AES gives 16 from the update and
    // 16 from the final step, so the 36-byte buffer shrinks to 32.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(Cipher cipher, std::string_view plainBytes, std::string_view key,
                    std::string_view iv, Padding padding) {
    return Transform(Direction::Encrypt, cipher, plainBytes, key, iv, padding);
}

std::string Decrypt(Cipher cipher, std::string_view cipherBytes, std::string_view key,
                    std::string_view iv, Padding padding) {
    return Transform(Direction::Decrypt, cipher, cipherBytes, key, iv, padding);
}

}  // namespace crypto

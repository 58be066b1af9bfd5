/*
 * Wraps OpenSSL's digests, key derivation, AES and random bytes, and converts bytes to and from
 * base64 and hex. Both AES modes, in both directions, run through one cipher routine, which takes
 * its key and vector sizes from the chosen cipher. Failures split in two: a broken call or a wrong
 * key size throws, while text that can't be deciphered or decoded gives an empty optional.
 */
#include "platform/device/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/base/spare_threads.h"

namespace platform::crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

// An empty view may hold a null pointer, so it is swapped for a real address with nothing to read.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string("Cryptography failed: ") + what);
}

// OpenSSL takes lengths as int. Staying below 2^30 also keeps base64 output, a third longer,
// within an int.
int Length(std::string_view bytes) {
    Require(bytes.size() < (1u << 30), "input too long");
    return static_cast<int>(bytes.size());
}

std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view key,
                                     std::string_view iv, std::string_view input) {
    // The cipher is given bare pointers and reads as many bytes as it needs, so a short key would
    // be read past its end. ECB has a vector length of 0, which is why its callers pass an empty
    // one.
    Require(Length(key) == EVP_CIPHER_key_length(cipher), "wrong key length");
    Require(Length(iv) == EVP_CIPHER_iv_length(cipher), "wrong vector length");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int encrypt = direction == Direction::Encrypt;
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt), "AES");

    // Padding can add a whole block: 16 plain bytes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input))) return std::nullopt;
    // When deciphering, this step finds an input that isn't whole blocks or has wrong padding.
    // When enciphering 20 bytes, `body` is 16 and the padded rest makes `tail` 16.
    if (!EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

// The future comes from `std::async`, so destroying it waits for the worker; a caller that drops
// the result gets no head start.
std::future<void> ReadyAhead() {
    return std::async(std::launch::async, [] {
        engine::GiveWay();
        // The ones the save uses first: the digest of its checks, and the derivation and cipher of its keys.
        static_cast<void>(Md5({}));
        static_cast<void>(Pbkdf2Sha1({}, {}, 1, 16));
        static_cast<void>(EncryptAesCbc(std::string(32, '\0'), std::string(16, '\0'), {}));
    });
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(32, '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(message), message.size(), Out(digest), nullptr), "HMAC");
    return digest;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length) {
    std::string key(length, '\0');
    Require(
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, length, Out(key)),
        "PBKDF2");
    return key;
}

std::string EncryptAesCbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return RunCipher(EVP_aes_256_cbc(), Direction::Encrypt, key, iv, plain).value();
}

std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunCipher(EVP_aes_256_cbc(), Direction::Decrypt, key, iv, cipher);
}

std::string EncryptAesEcb(std::string_view key, std::string_view plain) {
    return RunCipher(EVP_aes_256_ecb(), Direction::Encrypt, key, {}, plain).value();
}

std::optional<std::string> DecryptAesEcb(std::string_view key, std::string_view cipher) {
    return RunCipher(EVP_aes_256_ecb(), Direction::Decrypt, key, {}, cipher);
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), count) == 1, "no random source");
    return bytes;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The sizes go first because the comparison reads the same count from both sides. Only a
    // difference in length returns early.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of them, become 4 characters, and the encoder writes a closing zero:
    // 4 bytes need 9 here, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The decoder counts padding as zero bytes: "QQ==" reports 3, and taking off 2 leaves the one
    // real byte. Its error value of -1 stays negative after the subtraction.
    const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - padding;
    if (length < 0) return std::nullopt;
    bytes.resize(length);
    // The decoder lets stray padding and spare bits pass; only the text that these bytes encode to is accepted.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // The byte has to be unsigned, or one above 127 would shift to a negative index. 0xA7 gives
    // "a7".
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // Both characters must be used up: "4g" stops after the 4 and is refused. Upper case
        // digits are accepted too.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace platform::crypto

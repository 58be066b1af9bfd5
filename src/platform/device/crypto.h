#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

/// Cryptographic primitives and byte encodings. Bytes travel in strings. A key of the wrong length throws.
namespace platform::crypto {

/// The library sets up its tables of methods at its first use, which costs the start a few milliseconds: this
/// does it on a worker. Anything may be used meanwhile; the result is ready when the future is.
std::future<void> ReadyAhead();

std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length);

/// AES-256 with PKCS#7 padding. Deciphering gives nothing when the length or the padding is wrong.
std::string EncryptAesCbc(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher);
std::string EncryptAesEcb(std::string_view key, std::string_view plain);
std::optional<std::string> DecryptAesEcb(std::string_view key, std::string_view cipher);

/// From the operating system: fit for keys, and never repeatable.
std::string RandomBytes(int count);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

}  // namespace platform::crypto

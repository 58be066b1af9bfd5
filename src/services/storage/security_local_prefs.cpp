#include "services/storage/security_local_prefs.h"

#include <fmt/format.h>

#include "core/utils/parse_number.h"
#include "engine/base/run_local.h"
#include "platform/device/crypto.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "platform/platform.h"

namespace Qelv {

namespace {

namespace crypto = platform::crypto;

constexpr int keySize = 256;
constexpr int blockSize = 128;
constexpr size_t _hashLen = 32;
constexpr int kIterations = 1000;

struct KeyMaterial {
    KeyMaterial() {
        const platform::Settings& settings = platform::Platform::Current().Settings();
        const std::string salt = crypto::FromHex(settings.salt).value();
        _saltForKey = crypto::ToBase64(crypto::Pbkdf2Sha1(settings.passPhrase1, salt, kIterations, blockSize / 8));
        const std::string stream =
            crypto::Pbkdf2Sha1(settings.passPhrase2, salt, kIterations, (keySize + blockSize) / 8);
        _keys = stream.substr(0, keySize / 8);
        _iv = stream.substr(keySize / 8);
    }

    std::string _saltForKey;
    std::string _keys;
    std::string _iv;
};

const KeyMaterial& Material() {
    return engine::RunLocal<KeyMaterial>();
}

platform::PreferenceStore& Prefs() {
    return platform::Platform::Current().Prefs();
}

}  // namespace

std::string SecurityLocalPrefs::MakeHash(const std::string& original) {
    return crypto::ToHex(crypto::Md5(original));
}

std::string SecurityLocalPrefs::EncryptBytes(const std::string& bytesToBeEncrypted) {
    return crypto::EncryptAesCbc(Material()._keys, Material()._iv, bytesToBeEncrypted);
}

std::optional<std::string> SecurityLocalPrefs::DecryptBytes(const std::string& bytesToBeDecrypted) {
    return crypto::DecryptAesCbc(Material()._keys, Material()._iv, bytesToBeDecrypted);
}

std::string SecurityLocalPrefs::Encrypt(const std::string& input) {
    return crypto::ToBase64(EncryptBytes(input));
}

std::optional<std::string> SecurityLocalPrefs::Decrypt(const std::string& input) {
    const auto bytes = crypto::FromBase64(input);
    return bytes ? DecryptBytes(*bytes) : std::nullopt;
}

std::string SecurityLocalPrefs::EntryName(const std::string& key) {
    return MakeHash(key + Material()._saltForKey);
}

void SecurityLocalPrefs::SetSecurityValue(const std::string& key, const std::string& value) {
    Prefs().SetString(EntryName(key), Encrypt(value + MakeHash(value)));
}

std::string SecurityLocalPrefs::GetSecurityValue(const std::string& key) {
    const std::string stored = Prefs().GetString(EntryName(key));
    const auto plain = stored.empty() ? std::nullopt : Decrypt(stored);
    if (!plain || plain->size() < _hashLen) return {};
    const std::string body = plain->substr(0, plain->size() - _hashLen);
    return plain->ends_with(MakeHash(body)) ? body : std::string();
}

void SecurityLocalPrefs::SetInt(const std::string& key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityLocalPrefs::SetLong(const std::string& key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityLocalPrefs::SetFloat(const std::string& key, float value) {
    SetSecurityValue(key, fmt::format("{:.7G}", value));
}

void SecurityLocalPrefs::SetString(const std::string& key, const std::string& value) {
    SetSecurityValue(key, value);
}

int SecurityLocalPrefs::GetInt(const std::string& key, int defaultValue) {
    return ParseWholeText<int>(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t SecurityLocalPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ParseWholeText<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityLocalPrefs::GetFloat(const std::string& key, float defaultValue) {
    return ParseWholeText<float>(GetSecurityValue(key)).value_or(defaultValue);
}

std::string SecurityLocalPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string value = GetSecurityValue(key);
    return value.empty() ? defaultValue : value;
}

bool SecurityLocalPrefs::HasKey(const std::string& key) {
    return !GetSecurityValue(key).empty();
}

void SecurityLocalPrefs::DeleteKey(const std::string& key) {
    Prefs().DeleteKey(EntryName(key));
}

void SecurityLocalPrefs::DeleteAll() {
    Prefs().DeleteAll();
}

void SecurityLocalPrefs::DeleteAllBut(const std::vector<std::string>& keptKeys) {
    std::set<std::string> doomed;
    // A key can't be told from its entry's name, but no plain key looks like a hash.
    for (const auto& [name, value] : Prefs().Entries()) {
        if (name.size() == _hashLen && crypto::FromHex(name)) doomed.insert(name);
    }
    for (const std::string& key : keptKeys) doomed.erase(EntryName(key));
    for (const std::string& name : doomed) Prefs().DeleteKey(name);
}

void SecurityLocalPrefs::Save() {
    Prefs().Flush();
}

}  // namespace Qelv

#include "services/storage/security_local_prefs.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utils/parse_number.h"
#include "engine/base/run_local.h"
#include "platform/device/crypto.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "platform/platform.h"
#include "services/storage/storage_notices.h"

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

/// The long entry checked last, and its text: the player's record is read more than once at the start, and is long.
/// Short entries pass by it, as they cost little to check.
constexpr std::size_t kLongEntry = 4096;
struct LastChecked {
    std::string stored;
    std::string body;
};

/// Keys whose entry in memory is known to pass its check, because it was read or written in this run.
std::set<std::string>& Verified() {
    return engine::RunLocal<std::set<std::string>>();
}

std::string CopyKey(const std::string& key) {
    return key + ".lastgood";
}

platform::PreferenceStore& Prefs() {
    return platform::Platform::Current().Prefs();
}

/// A key can't be told from its entry's name, but no plain key looks like a hash.
bool IsEntryName(const std::string& name) {
    return name.size() == _hashLen && crypto::FromHex(name);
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

std::optional<std::string> SecurityLocalPrefs::Verify(const std::string& stored) {
    LastChecked& last = engine::RunLocal<LastChecked>();
    if (!stored.empty() && stored == last.stored) return last.body;
    const auto plain = stored.empty() ? std::nullopt : Decrypt(stored);
    if (!plain || plain->size() < _hashLen) return std::nullopt;
    std::string body = plain->substr(0, plain->size() - _hashLen);
    if (!plain->ends_with(MakeHash(body))) return std::nullopt;
    if (stored.size() >= kLongEntry) last = {.stored = stored, .body = body};
    return body;
}

std::string SecurityLocalPrefs::Encoder::operator()(const std::string& value) const {
    return crypto::ToBase64(crypto::EncryptAesCbc(keys, iv, value + MakeHash(value)));
}

SecurityLocalPrefs::Encoder SecurityLocalPrefs::MakeEncoder() {
    return {.keys = Material()._keys, .iv = Material()._iv};
}

void SecurityLocalPrefs::SetSecurityValue(const std::string& key, const std::string& value) {
    SetEncoded(key, Encrypt(value + MakeHash(value)));
}

void SecurityLocalPrefs::SetEncoded(const std::string& key, std::string stored) {
    const std::string name = EntryName(key);
    const std::string copyName = EntryName(CopyKey(key));
    // The old entry becomes the copy as it is stored: the copy costs no second encryption, and a long record moves
    // there without being copied. A record that never changes has its one value as its copy.
    const std::string* old = Prefs().FindString(name);
    const bool keepsOld = old && !old->empty() && *old != stored && (Verified().contains(key) || Verify(*old));
    if (!keepsOld && !Prefs().HasKey(copyName)) Prefs().SetString(copyName, stored);
    std::string replaced = Prefs().ExchangeString(name, std::move(stored));
    if (keepsOld) Prefs().SetString(copyName, std::move(replaced));
    Verified().insert(key);
}

std::string SecurityLocalPrefs::GetSecurityValue(const std::string& key) {
    const std::string stored = Prefs().GetString(EntryName(key));
    if (stored.empty()) return {};
    if (Verified().contains(key)) return Verify(stored).value_or(std::string());
    if (auto body = Verify(stored)) {
        Verified().insert(key);
        return std::move(*body);
    }
    return Recover(key, stored);
}

std::string SecurityLocalPrefs::Recover(const std::string& key, const std::string& damaged) {
    std::string aside = key + ".unreadable";
    for (int number = 2; Prefs().HasKey(EntryName(aside)); ++number)
        aside = fmt::format("{}.unreadable{}", key, number);
    // Kept as a checked entry, so that it is not taken for damage in its turn.
    const std::string asideValue = damaged;
    Prefs().SetString(EntryName(aside), Encrypt(asideValue + MakeHash(asideValue)));
    Verified().insert(aside);

    const std::string name = EntryName(key);
    const std::string copy = Prefs().GetString(EntryName(CopyKey(key)));
    if (auto body = Verify(copy)) {
        Prefs().SetString(name, copy);
        Verified().insert(key);
        StorageNotices::Current().Restored(key, aside);
        return std::move(*body);
    }
    Prefs().DeleteKey(name);
    StorageNotices::Current().Lost(key, aside);
    return {};
}

std::optional<std::string> SecurityLocalPrefs::LastGoodCopy(const std::string& key) {
    return Verify(Prefs().GetString(EntryName(CopyKey(key))));
}

bool SecurityLocalPrefs::RestoreLastGoodCopy(const std::string& key) {
    const std::string copy = Prefs().GetString(EntryName(CopyKey(key)));
    if (!Verify(copy)) return false;
    Prefs().SetString(EntryName(key), copy);
    Verified().insert(key);
    return true;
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
    for (const auto& [name, value] : Prefs().Entries()) {
        if (IsEntryName(name)) doomed.insert(name);
    }
    for (const std::string& key : keptKeys) doomed.erase(EntryName(key));
    for (const std::string& name : doomed) Prefs().DeleteKey(name);
}

bool SecurityLocalPrefs::KeysOpenTheSave(const std::vector<std::string>& records) {
    std::vector<const std::string*> encrypted;
    for (const auto& [name, value] : Prefs().Entries()) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && !text->empty() && IsEntryName(name)) encrypted.push_back(text);
    }
    if (encrypted.empty()) return true;
    // Other names come of another first pass phrase or salt. A record damaged in place keeps its name.
    const auto isThere = [](const std::string& key) {
        return Prefs().HasKey(EntryName(key)) || Prefs().HasKey(EntryName(CopyKey(key)));
    };
    if (std::ranges::none_of(records, isThere)) return false;
    // Another second pass phrase fails every check, where damage leaves most entries sound. The shortest are tried
    // first: with the right keys the first one opens, and costs next to nothing.
    std::ranges::sort(encrypted, {}, [](const std::string* text) { return text->size(); });
    return std::ranges::any_of(encrypted, [](const std::string* text) { return Verify(*text).has_value(); });
}

void SecurityLocalPrefs::Save() {
    Prefs().Flush();
}

}  // namespace Qelv

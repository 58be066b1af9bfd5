/*
 * Puts m_KeyPrefix before the key and leaves hashing, encryption and checks to SecurityLocalPrefs.
 * With the prefix "Editor/", "PlayerData" becomes "Editor/PlayerData" and so gets another entry
 * name. Every method that takes a key must add the prefix, or it would miss what the others
 * stored.
 */
#include "services/storage/secure_local_prefs_module.h"

#include "services/storage/security_local_prefs.h"

namespace Qelv {

void SecureLocalPrefsModule::SetInt(const std::string& key, int value) {
    SecurityLocalPrefs::SetInt(m_KeyPrefix + key, value);
}

void SecureLocalPrefsModule::SetFloat(const std::string& key, float value) {
    SecurityLocalPrefs::SetFloat(m_KeyPrefix + key, value);
}

void SecureLocalPrefsModule::SetString(const std::string& key, const std::string& value) {
    SecurityLocalPrefs::SetString(m_KeyPrefix + key, value);
}

int SecureLocalPrefsModule::GetInt(const std::string& key, int defaultValue) const {
    return SecurityLocalPrefs::GetInt(m_KeyPrefix + key, defaultValue);
}

float SecureLocalPrefsModule::GetFloat(const std::string& key, float defaultValue) const {
    return SecurityLocalPrefs::GetFloat(m_KeyPrefix + key, defaultValue);
}

std::string SecureLocalPrefsModule::GetString(const std::string& key, const std::string& defaultValue) const {
    // A stored empty string reads back as the default.
    return SecurityLocalPrefs::GetString(m_KeyPrefix + key, defaultValue);
}

void SecureLocalPrefsModule::Save() {
    SecurityLocalPrefs::Save();
}

bool SecureLocalPrefsModule::HasKey(const std::string& key) const {
    // This decrypts and checks the entry, and a damaged one goes through recovery here as it would
    // in a read.
    return SecurityLocalPrefs::HasKey(m_KeyPrefix + key);
}

std::function<std::string(const std::string&)> SecureLocalPrefsModule::EntryEncoder() const {
    // The encoder takes a value and no key, so the prefix comes in at SetEncoded.
    return SecurityLocalPrefs::MakeEncoder();
}

void SecureLocalPrefsModule::SetEncoded(const std::string& key, std::string entry) {
    // The entry must come from EntryEncoder: it is stored and marked as verified without being
    // checked.
    SecurityLocalPrefs::SetEncoded(m_KeyPrefix + key, std::move(entry));
}

std::optional<std::string> SecureLocalPrefsModule::LastGoodCopy(const std::string& key) const {
    return SecurityLocalPrefs::LastGoodCopy(m_KeyPrefix + key);
}

void SecureLocalPrefsModule::RestoreLastGoodCopy(const std::string& key) {
    SecurityLocalPrefs::RestoreLastGoodCopy(m_KeyPrefix + key);
}

}  // namespace Qelv

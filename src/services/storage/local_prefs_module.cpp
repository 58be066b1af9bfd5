/*
 * Hands each call, key unchanged, to the current platform's preference store, which is looked up
 * anew every time rather than kept. The setters don't flush; that is left to Save.
 */
#include "services/storage/local_prefs_module.h"

#include "platform/device/preference_store.h"
#include "platform/platform.h"

namespace Qelv {

using platform::Platform;

void LocalPrefsModule::SetInt(const std::string& key, int value) {
    Platform::Current().Prefs().SetInt(key, value);
}

void LocalPrefsModule::SetFloat(const std::string& key, float value) {
    Platform::Current().Prefs().SetFloat(key, value);
}

void LocalPrefsModule::SetString(const std::string& key, const std::string& value) {
    Platform::Current().Prefs().SetString(key, value);
}

int LocalPrefsModule::GetInt(const std::string& key, int defaultValue) const {
    return Platform::Current().Prefs().GetInt(key, defaultValue);
}

float LocalPrefsModule::GetFloat(const std::string& key, float defaultValue) const {
    return Platform::Current().Prefs().GetFloat(key, defaultValue);
}

std::string LocalPrefsModule::GetString(const std::string& key, const std::string& defaultValue) const {
    return Platform::Current().Prefs().GetString(key, defaultValue);
}

void LocalPrefsModule::Save() {
    // The flush takes no key: SecurityLocalPrefs writes to this same store, so its pending entries
    // are covered too.
    Platform::Current().Prefs().Flush();
}

bool LocalPrefsModule::HasKey(const std::string& key) const {
    // Asks about the key itself, whereas SecurityLocalPrefs::HasKey answers false for an entry
    // whose value is empty.
    return Platform::Current().Prefs().HasKey(key);
}

}  // namespace Qelv

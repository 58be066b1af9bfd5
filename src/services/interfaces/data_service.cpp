/*
 * Reads typed values out of a store's ints and texts, and rescues records that no longer parse. A
 * broken text is first set aside under another key; then the last good copy is tried, and
 * StorageNotices hears whether the record was restored or lost.
 */
#include "services/interfaces/data_service.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/storage/storage_notices.h"

namespace Qelv {

// A stored -1 reads as missing; any other nonzero value is true.
bool IDataService::GetBool(const std::string& key, bool defaultValue) const {
    const int value = GetInt(key, -1);
    return value == -1 ? defaultValue : value != 0;
}

void IDataService::ReadObject(const std::string& key, const std::function<void(const std::string&)>& parse) {
    const std::string text = GetString(key, "");
    // Clearing a record by storing an empty text as an object leaves its two quotes.
    if (text.empty() || text == "\"\"") return;
    try {
        parse(text);
        return;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("The record {} cannot be read: {}", key, error.what()));
    }
    const std::string aside = KeepUnreadable(key, text);
    if (const auto copy = LastGoodCopy(key); copy && *copy != text) {
        try {
            parse(*copy);
            // Only after the copy has parsed, so that a bad copy does not replace the record.
            RestoreLastGoodCopy(key);
            StorageNotices::Current().Restored(key, aside);
            return;
        } catch (const std::exception&) {
        }
    }
    StorageNotices::Current().Lost(key, aside);
}

std::string IDataService::KeepUnreadable(const std::string& key, const std::string& text) {
    std::string copyKey = key + ".unreadable";
    // With the text itself as the default, the loop stops at a free key or at one that already
    // holds this text, so the same damage read twice makes one copy.
    for (int number = 2; GetString(copyKey, text) != text; ++number) {
        copyKey = fmt::format("{}.unreadable{}", key, number);
    }
    SetString(copyKey, text);
    return copyKey;
}

}  // namespace Qelv

#include "services/storage/storage_notices.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Qelv {

StorageNotices& StorageNotices::Current() {
    return engine::RunLocal<StorageNotices>();
}

void StorageNotices::Restored(const std::string& key, const std::string& aside) {
    engine::Log::Error(
        fmt::format("The record {} was damaged and its last good copy is used; the damaged text is "
                    "kept as {}",
                    key, aside));
    m_Restored.push_back(key);
}

void StorageNotices::Lost(const std::string& key, const std::string& aside) {
    engine::Log::Error(
        fmt::format("The record {} was damaged and has no good copy, so it starts afresh; the damaged "
                    "text is kept as {}",
                    key, aside));
    m_Lost.push_back(key);
}

std::string StorageNotices::TakeMessage() {
    const bool anyLost = m_ToldLost < m_Lost.size();
    const bool anyRestored = m_ToldRestored < m_Restored.size();
    m_ToldLost = m_Lost.size();
    m_ToldRestored = m_Restored.size();
    if (anyLost) {
        return "Part of your saved game was damaged and could not be repaired, so that part starts afresh. The "
               "damaged copy is kept in the save.";
    }
    if (anyRestored) return "Part of your saved game was damaged. It was put back as it was at the save before.";
    return {};
}

}  // namespace Qelv

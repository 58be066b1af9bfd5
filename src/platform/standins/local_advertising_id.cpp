/*
 * Hands out one GUID kept in the data folder, or throws while the service is scripted to fail.
 */
#include "platform/standins/local_advertising_id.h"

#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {

LocalAdvertisingId::LocalAdvertisingId(Platform& platform) : m_Platform(platform) {
    platform.Scripts().AddChoice("advertising-id", m_IsAvailable, {{"ok", true}, {"fail", false}});
}

std::string LocalAdvertisingId::Read() {
    // Checked before the file is touched, so a scripted failure neither reads nor creates the id.
    if (!m_IsAvailable) throw std::runtime_error("The advertising-id service is not available");
    return KeptGuid(m_Platform.Folder().File("advertising_id.txt"), m_Platform.Guids());
}

}  // namespace platform

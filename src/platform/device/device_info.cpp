/*
 * Reports the machine's model, system, identifier and screen density; the identifier is kept in
 * the data folder and made only when no usable one is there.
 */
#include "platform/device/device_info.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/runtime.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/device/guid_source.h"

namespace platform {

std::string DeviceInfo::Model() const {
    utsname system{};
    return m_Headless || uname(&system) != 0 ? "Desktop" : fmt::format("Desktop {}", system.machine);
}

std::string DeviceInfo::OperatingSystem() const {
    utsname system{};
    return m_Headless || uname(&system) != 0 ? "Linux" : fmt::format("{} {}", system.sysname, system.release);
}

std::string DeviceInfo::UniqueId() {
    return KeptGuid(m_Folder.File("device_id.txt"), m_Guids);
}

float DeviceInfo::Dpi() {
    constexpr float kPhoneDpi = 420;
    // The tighter side decides: 2160 by 2340 gives 420, and 2160 by 4680 gives 840.
    return kPhoneDpi * std::min(engine::Screen::Width() / 1080, engine::Screen::Height() / 2340);
}

std::string KeptGuid(const std::string& path, GuidSource& guids) {
    std::string guid = ReadFile(path).value_or("");
    // Cuts at the first character that no GUID has, such as the line break written below. A file
    // that starts with one counts as empty and is overwritten.
    guid = guid.substr(0, guid.find_first_not_of("0123456789abcdefABCDEF-"));
    if (guid.empty()) {
        guid = guids.Next();
        WriteFile(path, guid + "\n");
    }
    return guid;
}

}  // namespace platform

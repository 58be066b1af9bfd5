#pragma once

#include <string>

namespace platform {

class DataFolder;
class GuidSource;

/// What the device says about itself. A run with no window gives the same answers on every machine.
class DeviceInfo {
public:
    DeviceInfo(const DataFolder& folder, GuidSource& guids, bool headless)
        : m_Folder(folder), m_Guids(guids), m_Headless(headless) {}

    std::string Model() const;
    std::string OperatingSystem() const;
    /// Made once for each data folder; it survives a reset of the game.
    std::string UniqueId();
    /// The window stands for a phone's screen, so its density is that of a phone with as many pixels. Sizes given in
    /// density-independent pixels then keep their share of the picture in a window of any size.
    static float Dpi();

private:
    const DataFolder& m_Folder;
    GuidSource& m_Guids;
    bool m_Headless;
};

/// The GUID in that file, which is written with a new one when there is none. Throws when it cannot be.
std::string KeptGuid(const std::string& path, GuidSource& guids);

}  // namespace platform

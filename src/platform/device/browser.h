#pragma once

#include <string>

namespace platform {

/// Opens web pages in the user's browser. With no window it only remembers what was asked for.
class Browser {
public:
    explicit Browser(bool useDevice) : m_UseDevice(useDevice) {}

    /// Anything but an http or https link is refused and logged: the system would run whatever handles its scheme.
    bool Open(const std::string& url);
    const std::string& LastOpened() const { return m_LastOpened; }

private:
    bool m_UseDevice;
    std::string m_LastOpened;
};

}  // namespace platform

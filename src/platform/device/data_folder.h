#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The folder that holds everything the game keeps between runs. It is locked while this object lives, because two
/// games on one folder would overwrite each other's saves. The lock goes with the process, so a crash leaves none.
class DataFolder {
public:
    /// Creates the folder if needed; an empty path means the user's usual one. Throws StartupError.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    static std::string DefaultPath();

    /// Absolute, without a trailing slash.
    const std::string& Path() const { return m_Path; }
    std::string File(std::string_view name) const { return m_Path + "/" + std::string(name); }

private:
    std::string m_Path;
    int m_Lock = -1;
};

}  // namespace platform

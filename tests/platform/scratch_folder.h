#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

/// An empty folder that is removed with everything in it.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a scratch folder");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }

    std::string path = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
};

}  // namespace platform

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Runs a program from the search path, with no shell between, and throws unless it succeeds.
void Run(std::vector<std::string> command);

/// A private folder for intermediate files, removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace bake

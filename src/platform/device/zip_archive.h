#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace platform {

/// Reads a zip archive held in memory. Anything wrong with the archive is an exception.
class ZipArchive {
public:
    struct Entry {
        bool IsFolder() const { return name.ends_with('/'); }

        size_t index = 0;
        /// As the archive has it: it may be absolute or climb out with "..".
        std::string name;
        std::optional<uint64_t> size;
    };

    explicit ZipArchive(std::string bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::vector<Entry> Entries() const;
    void Read(const Entry& entry, size_t chunkSize, const std::function<void(std::string_view)>& onChunk) const;

private:
    std::string m_Bytes;
    zip* m_Archive = nullptr;
};

}  // namespace platform

/*
 * Opens a zip archive from bytes in memory through libzip, lists its entries and hands out their
 * contents in chunks. Entries supplies the indexes by which Read opens an entry, and libzip's
 * failures are thrown with its own error text.
 */
#include "platform/device/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

std::runtime_error Unreadable(const std::string& reason) {
    return std::runtime_error("Cannot read the zip archive: " + reason);
}

}  // namespace

ZipArchive::ZipArchive(std::string bytes) : m_Bytes(std::move(bytes)) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer owned by m_Bytes; libzip reads it in place, so it must stay
    // unchanged while the archive is open.
    zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, &error);
    if (source) m_Archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (m_Archive) return;
    // Only a successful open takes over the source, so after a failure it is still ours to free.
    zip_source_free(source);
    throw Unreadable(reason);
}

ZipArchive::~ZipArchive() {
    zip_discard(m_Archive);
}

std::vector<ZipArchive::Entry> ZipArchive::Entries() const {
    std::vector<Entry> entries(zip_get_num_entries(m_Archive, 0));
    for (size_t index = 0; index < entries.size(); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(m_Archive, index, 0, &stat) != 0) throw Unreadable(zip_strerror(m_Archive));
        entries[index] = {index, stat.name};
        if (stat.valid & ZIP_STAT_SIZE) entries[index].size = stat.size;
    }
    return entries;
}

void ZipArchive::Read(const Entry& entry, size_t chunkSize,
                      const std::function<void(std::string_view)>& onChunk) const {
    if (chunkSize == 0) throw std::invalid_argument("A chunk cannot be empty");
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_Archive, entry.index, 0),
                                                                 zip_fclose);
    if (!file) throw Unreadable(zip_strerror(m_Archive));

    std::string chunk(chunkSize, '\0');
    // Zero ends the entry, while a negative count enters the loop to be thrown. The next read
    // overwrites the chunk, so onChunk must copy what it keeps.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw Unreadable(zip_file_strerror(file.get()));
        onChunk({chunk.data(), static_cast<size_t>(count)});
    }
}

}  // namespace platform

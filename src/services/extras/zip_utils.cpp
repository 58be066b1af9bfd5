/*
 * Unpacks zip data from memory into a folder and reads streams whole. ExtractZipFile resolves the
 * path of each entry against the real target folder, drops those that land elsewhere, and hands
 * the files to ExtractFile.
 */
#include "services/extras/zip_utils.h"

#include <filesystem>
#include <fstream>

namespace Qelv {

namespace {

namespace fs = std::filesystem;
using platform::ZipArchive;

// For the folder /a/b, /a/b/x gives "x" and passes, while /a/c gives "../c" and fails.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

void ExtractFile(const ZipArchive& archive, const ZipArchive::Entry& entry, const fs::path& path, size_t bufferSize) {
    fs::create_directories(path.parent_path());
    std::ofstream file;
    // Set before the open, so that a file that cannot be opened throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    // The open has already created the file, so an empty entry still leaves one.
    if (entry.size.value_or(0) == 0) return;
    archive.Read(entry, bufferSize, [&](std::string_view chunk) { file << chunk << std::flush; });
}

}  // namespace

void ZipUtils::GetZipFileFromByteArray(const std::string& zipFileData,
                                       const std::function<void(const ZipArchive&)>& zipFileAction) {
    // The archive is a temporary, so the action must not keep a reference to it.
    zipFileAction(ZipArchive(zipFileData));
}

// A short last read still counts: 20000 bytes come as 16384, then 3616, then 0, which ends the
// loop.
std::string ZipUtils::ReadFully(std::istream& input) {
    std::string bytes;
    char chunk[16384];
    while (input.read(chunk, sizeof chunk).gcount() > 0) bytes.append(chunk, input.gcount());
    if (input.bad()) throw std::runtime_error("The stream could not be read to its end");
    return bytes;
}

void ZipUtils::ExtractZipFile(const std::string& zipFileData, const std::string& targetDirectory, size_t bufferSize) {
    // canonical needs a folder that exists.
    fs::create_directories(targetDirectory);
    const fs::path target = fs::canonical(targetDirectory);
    const ZipArchive archive(zipFileData);
    for (const ZipArchive::Entry& entry : archive.Entries()) {
        // Resolved twice: a link may only come into view once the dots after a missing folder have been taken out.
        const fs::path path = fs::weakly_canonical(fs::weakly_canonical(target / entry.name));
        if (!IsInside(path, target) || fs::is_symlink(path)) continue;
        if (entry.IsFolder()) {
            fs::create_directories(path);
        } else {
            ExtractFile(archive, entry, path, bufferSize);
        }
    }
}

}  // namespace Qelv

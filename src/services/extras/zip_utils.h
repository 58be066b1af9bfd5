#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/device/zip_archive.h"

namespace Qelv {

/// Opens and unpacks zip archives held in memory. A fault of the archive or of the disk is passed on to the caller.
struct ZipUtils {
    static void GetZipFileFromByteArray(const std::string& zipFileData,
                                        const std::function<void(const platform::ZipArchive&)>& zipFileAction);
    static std::string ReadFully(std::istream& input);
    /// An entry whose path would lead out of the target folder is skipped.
    static void ExtractZipFile(const std::string& zipFileData, const std::string& targetDirectory,
                               size_t bufferSize = 256 * 1024);
};

}  // namespace Qelv

/*
 * Reads whole files and replaces them through a draft that is renamed over the target. Failures
 * are thrown as system errors built from `errno`, so nothing may disturb it between the failing
 * call and the throw.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("cannot read " + path);

    std::string content;
    char chunk[16384];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) content.append(chunk, count);
    // A count of 0 ends the loop both at the end of the file and on an error; this tells them
    // apart.
    if (std::ferror(file.get())) Fail("cannot read " + path);
    return content;
}

void WriteFile(const std::string& path, std::string_view content, Durability durability) {
    const std::string draft = path + ".new";
    // Clears a draft left by an interrupted write, which O_EXCL would otherwise refuse to open.
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));

    // `fwrite` reports 0 for empty content, which would look like a failure. The flush comes
    // before `fsync`, which only sees what has left the stream's buffer.
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && (durability == Durability::Cached || fsync(descriptor) == 0);
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;

    // The cleanup may change `errno`, so the first reason is put back for the message.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    Fail("cannot write " + path);
}

namespace {

// Tries "x.damaged", then "x.damaged-2", "x.damaged-3" and so on.
std::string FreeNameAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int number = 2; std::filesystem::exists(target); ++number) {
        target = path + ".damaged-" + std::to_string(number);
    }
    return target;
}

}  // namespace

std::string MoveAside(const std::string& path) {
    const std::string target = FreeNameAside(path);
    if (std::rename(path.c_str(), target.c_str()) != 0) Fail("cannot move " + path + " aside");
    return target;
}

std::string CopyAside(const std::string& path) {
    const std::string target = FreeNameAside(path);
    // A file that doesn't exist yields an empty copy.
    WriteFile(target, ReadFile(path).value_or(""));
    return target;
}

}  // namespace platform

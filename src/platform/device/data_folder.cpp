/*
 * Settles which folder to use, creates it, and holds an exclusive lock on its descriptor until
 * destruction. Each failure on the way that stops the start becomes a StartupError with a readable
 * reason.
 */
#include "platform/device/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/device/startup_error.h"

namespace platform {
namespace {

StartupError Unusable(const std::string& path, const std::string& reason) {
    return StartupError(fmt::format("Cannot use the data folder {}: {}.", path, reason));
}

std::string Create(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw Unusable(path, error.message());
    // Needs the folder to exist, so it follows the creation. The absolute result still holds if
    // the working directory changes.
    std::string absolute = std::filesystem::canonical(path, error).string();
    if (error) throw Unusable(path, error.message());
    return absolute;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : m_Path(Create(path.empty() ? DefaultPath() : path)) {
    // Locking the folder itself needs no file, so it also works where nothing may be written.
    m_Lock = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Lock < 0) throw Unusable(m_Path, std::strerror(errno));
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(m_Lock);
        throw StartupError(fmt::format("The game is already running with the data folder {}.", m_Path));
    }
}

DataFolder::~DataFolder() {
    close(m_Lock);
}

std::string DataFolder::DefaultPath() {
    char* found = SDL_GetPrefPath("", "tarnwick");
    if (!found) throw StartupError(fmt::format("Cannot find a data folder ({}); give --data-dir.", SDL_GetError()));
    std::string path = found;
    // SDL allocated this text, so SDL frees it, after the copy is made.
    SDL_free(found);
    return path;
}

}  // namespace platform

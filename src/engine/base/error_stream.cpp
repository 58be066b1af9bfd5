#include "engine/base/error_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

std::mutex& ErrorStreamLock() {
    static std::mutex lock;
    return lock;
}

MutedErrorStream::MutedErrorStream() : m_Lock(ErrorStreamLock()), m_Saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_Saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    if (m_Saved < 0) return;
    dup2(m_Saved, STDERR_FILENO);
    close(m_Saved);
}

}  // namespace engine

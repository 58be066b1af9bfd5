/*
 * Points standard error at /dev/null while a MutedErrorStream lives, yet lets WriteToErrorStream
 * still reach the real one through a saved descriptor. One lock covers both, so a message never
 * meets a half-made switch.
 */
#include "engine/base/error_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex s_Lock;
/// Where standard error went before it was muted; none while it isn't.
int s_Unmuted = -1;

}  // namespace

void WriteToErrorStream(std::string_view text) {
    const std::scoped_lock lock(s_Lock);
    if (s_Unmuted < 0) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        return;
    }
    // A write may take only part of the text, so the rest is tried again.
    while (!text.empty()) {
        const ssize_t written = write(s_Unmuted, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

MutedErrorStream::MutedErrorStream() {
    const std::scoped_lock lock(s_Lock);
    // Text still buffered from before must go out while the descriptor leads to the real stream.
    std::fflush(stderr);
    m_Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_Saved >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0) s_Unmuted = m_Saved;
    if (nowhere >= 0) close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    const std::scoped_lock lock(s_Lock);
    if (m_Saved < 0) return;
    std::fflush(stderr);
    if (s_Unmuted == m_Saved) dup2(m_Saved, STDERR_FILENO);
    s_Unmuted = -1;
    close(m_Saved);
}

}  // namespace engine

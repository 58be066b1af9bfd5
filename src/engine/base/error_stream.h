#pragma once

#include <mutex>

namespace engine {

/// The log writes to standard error under this lock, so that a line written while the stream is muted waits for it
/// rather than being lost.
std::mutex& ErrorStreamLock();

/// Mutes standard error while it lives: some system libraries print a page of complaints by themselves (a machine
/// with no sound card, say), and the game says what matters in one line of its own.
class MutedErrorStream {
public:
    MutedErrorStream();
    ~MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    std::scoped_lock<std::mutex> m_Lock;
    int m_Saved;
};

}  // namespace engine

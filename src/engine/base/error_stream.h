#pragma once

#include <string_view>

namespace engine {

/// Writes to standard error, or, while a MutedErrorStream lives, to where standard error went before it: the log's
/// lines are neither lost nor held up while a library is kept quiet.
void WriteToErrorStream(std::string_view text);

/// Mutes standard error while it lives: some system libraries print a page of complaints by themselves (a machine
/// with no sound card, say), and the game says what matters in one line of its own.
class MutedErrorStream {
public:
    MutedErrorStream();
    ~MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int m_Saved;
};

}  // namespace engine

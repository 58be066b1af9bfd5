#pragma once

#include <string>
#include <vector>

namespace Qelv {

/// What the stores found wrong with the save in this run, kept until the player has been told.
class StorageNotices {
public:
    static StorageNotices& Current();

    /// A record failed its check and its last good copy took its place; the damaged text is under `aside`.
    void Restored(const std::string& key, const std::string& aside);
    /// A record failed its check and had no good copy, so it starts afresh.
    void Lost(const std::string& key, const std::string& aside);

    /// The message for the player about everything found since the last call; empty when there is nothing new.
    std::string TakeMessage();
    /// Keys of the records put back from their copies, and of those lost, in this run.
    const std::vector<std::string>& RestoredKeys() const { return m_Restored; }
    const std::vector<std::string>& LostKeys() const { return m_Lost; }

private:
    std::vector<std::string> m_Restored, m_Lost;
    std::size_t m_ToldRestored = 0, m_ToldLost = 0;
};

}  // namespace Qelv

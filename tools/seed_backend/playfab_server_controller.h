#pragma once

#include "engine/scene/component.h"
#include "platform/standins/game_backend.h"

namespace Qelv {

/// Fills the game backend's two leaderboards with made-up players, one at a time, waiting as long as the backend asks
/// when it refuses one. It makes server calls with `backendServerKey` of the settings, so it is no part of the game.
class PlayfabServerController : public engine::Component {
public:
    static constexpr int kLastID = 1000;

    /// Starts on the players 0 to kLastID.
    void AddFakeUser();
    void AddNewUser(const std::string& customID, engine::Action OnDone,
                    std::function<void(int retryAfterSeconds)> OnError);
    int AddedCount() const { return m_currentID; }

    static std::string generateID();
    /// For the player who is logged in on this device.
    static void UpdateUserStatistic(const platform::Statistics& statistic);
    /// The backend offers neither of these yet.
    static void UpdateUserStatisticFromServer(const platform::Statistics& /*statistic*/) {}
    static void RemoveUser() {}

private:
    engine::Routine AddNextAfter(float delay);

    int m_currentID = 0;
};

}  // namespace Qelv

#pragma once

#include <span>

#include "core/player/playfab_save_data.h"
#include "engine/base/failure.h"
#include "engine/scene/ref.h"
#include "platform/standins/game_backend.h"

namespace Qelv {

/// One reading of the online boards, page by page, into lists of its own. Destroying it drops the answers that are
/// still on their way.
class LeaderboardLoad : public engine::Object {
public:
    static constexpr int kPageSize = 100;
    static constexpr int kMostEntries = 1000;

    using Loaded = std::function<void(std::shared_ptr<Leaderboards>)>;

    /// One of the callbacks comes when every first page has been answered. Later pages go on filling the same lists.
    LeaderboardLoad(std::span<const char* const> boards, Loaded onLoaded, engine::Action onFailed);

private:
    void RequestPage(const std::string& board);
    void TakePage(const std::string& board, const std::vector<platform::LeaderboardEntry>& page);
    void TakeFailure(const std::string& board, const platform::BackendError& error);
    void OnLeaderboardResult(bool bSuccess);

    std::shared_ptr<Leaderboards> m_Boards = std::make_shared<Leaderboards>();
    Loaded m_OnLoaded;
    engine::Action m_OnFailed;
    size_t m_NumLeaderboardSuccess = 0;
    size_t m_NumLeaderboardError = 0;
};

}  // namespace Qelv

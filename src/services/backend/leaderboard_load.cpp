/*
 * Reads several online boards at once, each page by page, and gives one answer for the whole set.
 * A full page asks for the next, while only the first answer of each board is counted. When each
 * board has one, the caller hears of success, or of failure if some board failed. The lists are
 * shared with the caller, so later pages still reach it.
 */
#include "services/backend/leaderboard_load.h"

#include "core/engine.h"
#include "platform/platform.h"

namespace Qelv {

using Page = std::vector<platform::LeaderboardEntry>;

LeaderboardLoad::LeaderboardLoad(std::span<const char* const> boards, Loaded onLoaded, Action onFailed)
    : m_OnLoaded(std::move(onLoaded)), m_OnFailed(std::move(onFailed)) {
    for (const char* board : boards) RequestPage(board);
}

void LeaderboardLoad::RequestPage(const std::string& board) {
    // The lookup also creates the board's empty list, which OnLeaderboardResult counts as one more
    // board to wait for. The start is the number of entries held: 0, then 100, then 200.
    const auto start = static_cast<int>((*m_Boards)[board].size());
    const auto onPage = [this, board](const Page& page) { TakePage(board, page); };
    const auto onFailed = [this, board](const platform::BackendError& error) { TakeFailure(board, error); };
    platform::Platform::Current().Backend().GetLeaderboard(board, start, kPageSize,
                                                           {WhileAlive(*this, onPage), WhileAlive(*this, onFailed)});
}

void LeaderboardLoad::TakePage(const std::string& board, const Page& page) {
    Page& entries = m_Boards->at(board);
    const bool isFirst = entries.empty();
    entries.insert(entries.end(), page.begin(), page.end());
    if (page.size() == kPageSize && entries.size() < kMostEntries) RequestPage(board);

    Log::Info(fmt::format("GetLeaderboard completed: {} - Count {} ", board, page.size()));
    if (isFirst) return OnLeaderboardResult(true);
    Log::Info(fmt::format("GetLeaderboard completed: {} - Total Data {} ", board, entries.size()));
}

void LeaderboardLoad::TakeFailure(const std::string& board, const platform::BackendError& error) {
    Log::Error("GetLeaderboard failed.");
    Log::Error(error.report);
    // A later page that fails isn't counted, since the board gave its result with the first one.
    if (m_Boards->at(board).empty()) OnLeaderboardResult(false);
}

void LeaderboardLoad::OnLeaderboardResult(bool bSuccess) {
    ++(bSuccess ? m_NumLeaderboardSuccess : m_NumLeaderboardError);
    if (m_NumLeaderboardSuccess + m_NumLeaderboardError < m_Boards->size()) return;
    if (m_NumLeaderboardError > 0) return Invoke(m_OnFailed);
    Invoke(m_OnLoaded, m_Boards);
}

}  // namespace Qelv

/*
 * Declares how score code talks to online boards and how a board is drawn. A view takes one map
 * for each kind of data, keyed by user id, and has to join them by that key. Callbacks carry only
 * success, so a score is read separately, through GetPlayerScore.
 */
#pragma once

#include <map>
#include <string>

#include "services/interfaces/result_callback.h"

namespace Qelv {

// Holds a user's pair of scores, so that the two-board view needs one map entry per user.
struct Score2 {
    int x = 0;
    int y = 0;
};

// Sorted by user id, not by score: a view that lists ranks has to order the entries itself.
template <class T>
using ByUserId = std::map<std::string, T>;

/// Shows one board.
class ILeaderBoardView {
public:
    virtual ~ILeaderBoardView() = default;

    virtual void Show(const std::string& boardId, const ByUserId<int>& scores, const ByUserId<std::string>& names,
                      const ByUserId<std::string>& countries, const ByUserId<bool>& vips) = 0;
    virtual void ShowRank(const std::string& boardId, const std::string& userId, int rank, int score,
                          const std::string& country) = 0;
};

/// Shows two boards side by side.
class ILeaderBoardView2 {
public:
    virtual ~ILeaderBoardView2() = default;

    virtual void Show(const std::string& boardId, const std::string& boardId2, const ByUserId<Score2>& scores,
                      const ByUserId<std::string>& names, const ByUserId<std::string>& countries,
                      const ByUserId<bool>& vips) = 0;
    virtual void ShowRank2(const std::string& boardId, const std::string& boardId2, const std::string& userId, int rank,
                           int score1, int score2, const std::string& country) = 0;
};

/// Online boards for the score service. The leaderboard feature has a backend client of its own.
class ILeaderBoardService {
public:
    using Id = const std::string&;

    virtual ~ILeaderBoardService() = default;

    virtual void ConnectService(ResultCallback callback) = 0;
    virtual int GetPlayerScore(Id leaderBoardID, int defaultValue) const = 0;
    virtual void RequestPlayerScore(Id boardId, ResultCallback callback) = 0;
    virtual void RequestPlayerScore(Id boardId1, Id boardId2, ResultCallback callback) = 0;
    // Needs a name of its own: its parameter types are those of the two-board RequestPlayerScore,
    // so it could not be an overload.
    virtual void RequestPlayerScoreEvent(Id tableScoreName, Id boardId, ResultCallback callback) = 0;
    virtual void SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback) = 0;
    virtual void SubmitPlayerScore(Id tableScoreName, Id leaderBoardID, int value, ResultCallback callback) = 0;
    // Each value follows its board here, while the overload above takes two names and then one
    // value; the argument order picks the call.
    virtual void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void ShowLeaderBoard(Id boardId, ILeaderBoardView& view) = 0;
    // The table name stands after the view; two ids before the view mean two boards.
    virtual void ShowLeaderBoard(Id boardId, ILeaderBoardView& view, Id tableScoreName) = 0;
    virtual void ShowLeaderBoard(Id boardId1, Id boardId2, ILeaderBoardView2& view) = 0;
    virtual std::string GetLastResult() const = 0;
    virtual void ShowLeaderBoardCache(Id boardId1, Id boardId2, const std::string& cacheTop,
                                      const std::string& cacheRank, ILeaderBoardView2& view) = 0;
    virtual void ShowLeaderBoardCache(Id boardId, const std::string& cacheTop, const std::string& cacheRank,
                                      ILeaderBoardView& view) = 0;
    virtual void SetIsCache(bool isCache) = 0;
};

}  // namespace Qelv

/*
 * Keeps a player's best score for each board in two places, the local store and the leaderboard
 * service, and works out which is better. Asking for the best may copy the server's score into the
 * local store, so these reads also write. Submitting goes ahead only when a local score beats the
 * server's. Zero stands for no score in both places, which matters where lower is better.
 */
#include "services/extras/score_module.h"

#include "engine/base/failure.h"

namespace Qelv {

int ScoreModule::GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) {
    const int server = GetServerScore(leaderBoardID, 0);
    // The comparison is made before the write: local 300 and server 450 store 450 and set the
    // flag, while equal scores store nothing and clear it.
    isServerScore = StoreIf(server > GetLocalScore(leaderBoardID), leaderBoardID, server);
    return GetLocalScore(leaderBoardID);
}

int ScoreModule::GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) {
    const int server = GetServerScore(leaderBoardID, 0);
    // A server score of 0 means none and must not pass for the lowest.
    isServerScore = StoreIf(server > 0 && server < GetLocalScore(leaderBoardID), leaderBoardID, server);
    return GetLocalScore(leaderBoardID);
}

int ScoreModule::GetBestHighScore(const std::string& leaderBoardID) {
    bool isServerScore = false;
    return GetBestHighScore(leaderBoardID, isServerScore);
}

int ScoreModule::GetBestLowScore(const std::string& leaderBoardID) {
    bool isServerScore = false;
    return GetBestLowScore(leaderBoardID, isServerScore);
}

bool ScoreModule::SetNewBestHighScore(int score, const std::string& leaderBoardID) {
    return StoreIf(score > GetBestHighScore(leaderBoardID), leaderBoardID, score);
}

bool ScoreModule::SetNewBestLowScore(int score, const std::string& leaderBoardID) {
    if (score < 1) return false;
    const int best = GetBestLowScore(leaderBoardID);
    // With no best yet, the first score counts. After that 40 replaces 55, but 55 doesn't replace
    // 40.
    return StoreIf(best < 1 || score < best, leaderBoardID, score);
}

bool ScoreModule::SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback) {
    return SubmitIf(IsAboveServer(leaderBoardID), leaderBoardID, std::move(callback));
}

bool ScoreModule::SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback) {
    const int local = GetLocalScore(leaderBoardID);
    const int server = GetServerScore(leaderBoardID, 0);
    // When the server has no score, a local one above 0 is enough.
    return SubmitIf(local > 0 && (server < 1 || local < server), leaderBoardID, std::move(callback));
}

bool ScoreModule::SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                                       ResultCallback callback) {
    // One board ahead is enough to send both scores, so the other may go out without beating the
    // server's.
    if (!IsAboveServer(boardId) && !IsAboveServer(boardId2)) {
        engine::Invoke(callback, false);
        return false;
    }
    leaderBoardService.SubmitPlayerScore(boardId, GetLocalScore(boardId), boardId2, GetLocalScore(boardId2),
                                         std::move(callback));
    return true;
}

int ScoreModule::GetLocalScore(const std::string& leaderBoardID) const {
    return dataService.GetInt(leaderBoardID, 0);
}

int ScoreModule::GetServerScore(const std::string& leaderBoardID, int defaultValue) const {
    return leaderBoardService.GetPlayerScore(leaderBoardID, defaultValue);
}

bool ScoreModule::StoreIf(bool isBetter, const std::string& board, int score) {
    if (isBetter) dataService.SetInt(board, score);
    return isBetter;
}

bool ScoreModule::SubmitIf(bool isBetter, const std::string& board, ResultCallback callback) {
    if (isBetter) {
        leaderBoardService.SubmitPlayerScore(board, GetLocalScore(board), std::move(callback));
    } else {
        // The callback is still answered, at once, when nothing is sent.
        engine::Invoke(callback, false);
    }
    return isBetter;
}

bool ScoreModule::IsAboveServer(const std::string& board) const {
    return GetLocalScore(board) > GetServerScore(board, 0);
}

}  // namespace Qelv

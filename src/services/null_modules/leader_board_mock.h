/*
 * Splits the board interface in two: submitting by a single board id, or by two such boards at
 * once, fills a map that the matching getter reads, while the calls that show, request or cache
 * boards do nothing. Code that needs a score back has to submit and read it by the same board id.
 */
#pragma once

#include "services/interfaces/leader_board_service.h"

namespace Qelv {

/// Boards with no server: submitted scores last as long as the run, and nothing is ever shown.
class LeaderBoardMock final : public ILeaderBoardService {
public:
    void ConnectService(ResultCallback callback) override;
    int GetPlayerScore(Id leaderBoardID, int defaultValue) const override;
    // Ignores the stored scores, even one that was submitted for the same board.
    int GetPlayerScore(Id /*tableScoreName*/, Id /*leaderBoardID*/, int defaultValue) const { return defaultValue; }
    void SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback) override;
    void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback) override;

    // This and the three requests below drop their callback, so a caller must not wait for it to
    // go on.
    void SubmitPlayerScore(Id, Id, int, ResultCallback) override {}
    void RequestPlayerScore(Id, ResultCallback) override {}
    void RequestPlayerScore(Id, Id, ResultCallback) override {}
    void RequestPlayerScoreEvent(Id, Id, ResultCallback) override {}
    void ShowLeaderBoard() override {}
    void ShowLeaderBoard(Id, ILeaderBoardView&) override {}
    void ShowLeaderBoard(Id, ILeaderBoardView&, Id) override {}
    void ShowLeaderBoard(Id, Id, ILeaderBoardView2&) override {}
    std::string GetLastResult() const override { return {}; }
    void ShowLeaderBoardCache(Id, Id, const std::string&, const std::string&, ILeaderBoardView2&) override {}
    void ShowLeaderBoardCache(Id, const std::string&, const std::string&, ILeaderBoardView&) override {}
    void SetIsCache(bool) override {}

private:
    // One score for each board id; a board is missing here until its first submission.
    std::map<std::string, int> data;
};

}  // namespace Qelv

/*
 * Offers the score interface on top of two services that are handed in from outside. The class has
 * no fields of its own for scores, so whatever it knows comes from the store or the leaderboard
 * service. The hub builds it when it wakes, with its secure store and its leaderboard module.
 */
#pragma once

#include "services/interfaces/data_service.h"
#include "services/interfaces/leader_board_service.h"
#include "services/interfaces/score_service.h"

namespace Qelv {

/// Keeps the best score of each board in a store, under the board's id, and squares it with the leaderboard service.
class ScoreModule final : public IScoreService {
public:
    // The parameters bear the members' names; in the initializer list the name outside the
    // brackets is the member and the one inside is the parameter.
    ScoreModule(IDataService& dataService, ILeaderBoardService& leaderBoardService)
        : dataService(dataService), leaderBoardService(leaderBoardService) {}

    int GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) override;
    int GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) override;
    int GetBestHighScore(const std::string& leaderBoardID) override;
    int GetBestLowScore(const std::string& leaderBoardID) override;
    bool SetNewBestHighScore(int score, const std::string& leaderBoardID) override;
    bool SetNewBestLowScore(int score, const std::string& leaderBoardID) override;
    bool SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback) override;
    bool SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback) override;
    bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                              ResultCallback callback) override;
    int GetLocalScore(const std::string& leaderBoardID) const override;
    int GetServerScore(const std::string& leaderBoardID, int defaultValue) const override;

private:
    // The comparison comes in as a flag, so one helper can serve high and low scores alike.
    bool StoreIf(bool isBetter, const std::string& board, int score);
    bool SubmitIf(bool isBetter, const std::string& board, ResultCallback callback);
    bool IsAboveServer(const std::string& board) const;

    // Neither service is owned, so both must outlive this object.
    IDataService& dataService;
    ILeaderBoardService& leaderBoardService;
};

}  // namespace Qelv

#pragma once

#include <string>

#include "services/interfaces/result_callback.h"

namespace Qelv {

/// The best score on each board. A low score is better when smaller, and 0 means that there is none.
class IScoreService {
public:
    virtual ~IScoreService() = default;

    /// A better score on the server becomes the local one, and `isServerScore` says so.
    virtual int GetBestHighScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual int GetBestLowScore(const std::string& leaderBoardID, bool& isServerScore) = 0;
    virtual int GetBestHighScore(const std::string& leaderBoardID) = 0;
    virtual int GetBestLowScore(const std::string& leaderBoardID) = 0;
    /// Whether the score became the new best.
    virtual bool SetNewBestHighScore(int score, const std::string& leaderBoardID) = 0;
    virtual bool SetNewBestLowScore(int score, const std::string& leaderBoardID) = 0;
    /// Whether there was anything better than the server's score to send; if not, the callback hears false.
    virtual bool SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback) = 0;
    virtual bool SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback) = 0;
    virtual bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                                      ResultCallback callback) = 0;
    virtual int GetLocalScore(const std::string& leaderBoardID) const = 0;
    virtual int GetServerScore(const std::string& leaderBoardID, int defaultValue) const = 0;
};

}  // namespace Qelv

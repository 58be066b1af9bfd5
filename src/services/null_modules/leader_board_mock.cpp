/*
 * Keeps one score for each board in a map and reports connecting and submitting as successful.
 */
#include "services/null_modules/leader_board_mock.h"

#include "engine/base/failure.h"

namespace Qelv {

void LeaderBoardMock::ConnectService(ResultCallback callback) {
    engine::Invoke(callback, true);
}

int LeaderBoardMock::GetPlayerScore(Id leaderBoardID, int defaultValue) const {
    const auto found = data.find(leaderBoardID);
    return found == data.end() ? defaultValue : found->second;
}

void LeaderBoardMock::SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback) {
    // The newest score replaces the old one even when it is lower: 50 after 80 leaves 50.
    data[leaderBoardID] = value;
    engine::Invoke(callback, true);
}

void LeaderBoardMock::SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback) {
    data[boardId1] = value1;
    // Handing the callback on makes it run once for the pair, after both scores are stored.
    SubmitPlayerScore(boardId2, value2, std::move(callback));
}

}  // namespace Qelv

#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Keeps the calendar's record of completed days, which every part reaches through the pool. The record is of the
/// current year: it is started afresh at load and at the first frame of a new year.
class DailyChallengeController : public BaseController<DailyChallengeController>,
                                 public IEventAwake,
                                 public IEventStart,
                                 public IEventUpdate {
public:
    static constexpr const char* PLAYER_DATA_DAILYCHALLENGE_KEY = "PlayerDataDailyChallenge";

    /// Set by the win of a day not yet completed, so that the calendar lets a star fly to that day when it next
    /// opens; the calendar clears it as the star sets off. Only for show: the day is in the save with the win.
    bool isShowDailyEffect = false;
    int effectMonth = -1, effectDay = -1;

    void SetCompletedDay(int month, int day);
    /// Marks the day of a won level, and has the star fly to it if the day was open.
    void SetWonDay(int month, int day);
    bool IsCompletedDay(int month, int day) const;

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
};

}  // namespace Qelv

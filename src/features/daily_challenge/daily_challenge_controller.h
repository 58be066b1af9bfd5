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

    bool isShowDailyEffect = false;

    void SetCompletedDay(int month, int day);
    bool IsCompletedDay(int month, int day) const;

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
};

}  // namespace Qelv

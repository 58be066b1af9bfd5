#pragma once

#include <memory>
#include <string>

#include "core/base_behaviour.h"

namespace Qelv {
class ButtonLevelRace;
struct RaceSaveData;
}  // namespace Qelv

namespace Qelv::Race {

class RaceConfig;

/// A three-hour race of ten won levels against four bots, which move by the clock whether the game runs or not.
/// Between races it counts the player's wins and offers a race again on every eighth.
class RaceController : public BaseController<RaceController>,
                       public IEventAwake,
                       public IEventStart,
                       public IEventLateUpdate,
                       public IEventPauseApp {
public:
    static constexpr int MAX_RACE_LEVEL = 10;
    static constexpr int TIME_DEADLINE = 3;
    static constexpr const char* RACE_DATA_SECRET = "RACE_DATA_SECRET";

    std::shared_ptr<RaceSaveData> raceSaveData;

    static const RaceConfig& Config();
    bool IsUnlock() const;
    /// The home screen's button; null before the home screen is built.
    static ButtonLevelRace* homeButton();

    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourLateUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPause) override;

    /// Each won level, before the win screen raises the best level.
    void OnWinGame();
    void UpdateHomeUI();
    /// Refused while the last race's result waits to be paid.
    void StartRace();
    void UpdateProgressBot();
    void CheckEndRace();
    void AddPlayerProgress(int amount);
    std::string GetDeadlineTime() const;
    void DebugTimeStart() const;

private:
    void CountTowardsOffer();
    bool IsOutOfTime() const;
    void QueueResultAtHome();
    Tween m_endCheck;
    /// How long a race lasts from its start.
    TimeSpan totalTimeRace = TimeSpan::FromHours(TIME_DEADLINE);
};

}  // namespace Qelv::Race

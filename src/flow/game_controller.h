#pragma once

#include <vector>

#include "core/base_behaviour.h"
#include "core/state/game_enums.h"

namespace Qelv {

/// Turns the gameplay events into mode changes. It picks the first screen, starts a level of the right mode, closes it
/// when it is won or lost, keeps the header current, and passes the events on to the UI.
class GameController : public BaseController<GameController>,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate {
public:
    /// The interstitial counts that are reported as events of their own.
    std::vector<int> ListEventInterAdjust;

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    /// The engine follows one pointer only, so there is no second finger to switch off.
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

    void OnNewGame();
    void OnNewGameStuff();
    void OnNewGameBlindMode(int level);
    /// Takes a tile-match daily challenge to its end-of-level ad. No control of the game calls it.
    void OnClickPlayDailyChallenge();
    /// Counts and reports the start of a level: the goods-sort board calls it when it builds one, and a tile-match
    /// start before its board deals.
    void PushPlayLevelEvent();
    void PushCompleteLevelEvent();

private:
    void HandleLevelEvent(std::string_view gameEvent, const EventParam& param);
    void HandleStatusEvent(std::string_view gameEvent, const EventParam& param);
    void OnGameOver(bool isWin);
    void AdvanceGoodsSort();
    void AddLeaderboardTrophy();
    void LoadReportedLevels();
    void AddClickSounds();

    // The goods-sort levels whose play, first play and first completion are reported as events of their own.
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> m_ListCompleteLevelFirstTimeAdjust;
};

}  // namespace Qelv

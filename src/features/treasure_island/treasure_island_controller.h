#pragma once

#include <string>

#include "core/base_behaviour.h"

namespace Qelv {

class IslandHomeIcon;
struct PlayerSecret;

/// A day-long run of seven goods-sort levels against a hundred simulated players, fewer after each win. The whole run
/// is in the player's record: this keeps its clock, deals the players left, and answers the home screen.
class TreasureIslandController : public BaseController<TreasureIslandController>, public IEventStart {
public:
    /// Wins that complete a run.
    static constexpr int kRounds = 7;
    static constexpr int kPlayers = 100;

    /// The home screen's button; null before the home screen is built.
    static Qelv::IslandHomeIcon* IslandHomeIcon();

    void BehaviourStart() override;
    /// Joins a run if none is joined, and deals a fresh players-left list.
    void StartNewEvent();
    void EndCurrentEvent();
    /// After the wins so far.
    int PlayerNumberRemain() const;
    /// The prize shared among the players of the last round.
    int WinReward() const;
    /// Seconds to the run's end, negative once passed; -1 and no text when no run is joined.
    double GetEndTime(std::string& outputString) const;
    /// Whether the island is offered at this home visit. It also stamps the visit.
    bool isNeedShowHomePopup();
    /// Counts the best level of a level started with no run joined.
    void UpdateShowHomePopup();

    /// A run that the clock can no longer end: its seventh win waits to be paid.
    static bool IsWinWaiting(const PlayerSecret& player);
    static bool IsUnlocked();

private:
    void Update() override;
    void DealPlayersLeft();
};

}  // namespace Qelv

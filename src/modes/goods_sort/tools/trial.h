#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "modes/goods_sort/levels/stuff_level_data.h"
#include "modes/goods_sort/levels/stuff_level_maker_config.h"

namespace levels {

using Qelv::StuffMode::StuffLevelData;
using Qelv::StuffMode::StuffLevelMakerConfig;
using Qelv::StuffMode::StuffLevelMakerData;

/// How long a person takes over a move: to find it, and to drag the good. A hard level has more to look at.
inline constexpr float kSecondsPerMove = 3;
inline constexpr float kSecondsPerMoveWhenHard = 3.5f;

/// Lets the solver play a level with no helper, at a person's pace plus the waits for moving shelves. `chance` stands
/// in for the board's draws. Gives the seconds to the win, or nothing when there was none. Throws for a level that is
/// built wrongly: a kind that makes no whole sets, or a moving line that would wrap in view.
std::optional<float> Play(const StuffLevelData& level, engine::Generator& chance);

/// Whether the board the player meets has nowhere to drop a good, the moving lines dealt as the board would.
bool StartsDead(const StuffLevelData& level, engine::Generator& chance);
/// Deals a row from a seed as the game does.
StuffLevelData DealFromSeed(const StuffLevelMakerData& row, const std::string& layout, int seed);

/// How a number of deals went.
struct Trial {
    int deals = 0;
    /// Deals that gave no level or a wrong one.
    int broken = 0;
    /// The seconds of each win.
    std::vector<float> wins;

    int Losses() const { return deals - static_cast<int>(wins.size()); }
    int WinsWithin(int seconds) const;
    float Slowest() const;
    /// The slowest of the wins that the clock allows.
    float SlowestWithin(int seconds) const;
    /// The seconds in which this share of all deals is won; nothing when fewer are won at all.
    std::optional<float> TimeToWin(float share) const;
    /// The whole seconds in which the share of all deals won comes nearest to this one. Many deals may take the same
    /// number of moves, so a share may lie between two clocks.
    std::optional<int> NearestClock(float share) const;

    /// Deals a row from a seed as the game does, and plays it.
    void AddDeal(const StuffLevelMakerData& row, const std::string& layout, int seed);
    /// Plays a level once for each of several orders in which its locks may open, and counts the worst.
    void AddLevel(const StuffLevelData& level);
    void AddDailyDeal(const StuffLevelMakerData& row, const std::string& layout, int month);

private:
    template <class Work>
    void Add(Work play);
};

/// 29 in February.
int DaysInMonth(int month);

}  // namespace levels

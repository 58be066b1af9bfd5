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

/// Lets the solver play a level with no helper, at 2 s a move plus the waits for moving shelves. `chance` stands in
/// for the board's draws. Gives the seconds to the win, or nothing when there was none. Throws for a level that is
/// built wrongly: a kind that makes no whole sets, or a moving line that would wrap in view.
std::optional<float> Play(const StuffLevelData& level, engine::Generator& chance);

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

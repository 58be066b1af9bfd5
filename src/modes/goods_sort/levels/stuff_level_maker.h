#pragma once

#include <optional>
#include <string>

#include "core/base_behaviour.h"
#include "modes/goods_sort/levels/stuff_level_data.h"

namespace Qelv::StuffMode {

struct StuffShelfLayoutData;

/// The level generator as the game meets it: finds the row in the player's level set, picks its layout and has
/// LevelDealer deal it. Layouts take turns from row to row, and a row asked for again keeps the one it had.
class StuffLevelMaker : public _BaseBehaviour {
public:
    /// The row number counts from 1. Empty, with the reason logged, when the row can't be dealt.
    std::optional<StuffLevelData> GetLevel(int index);

    /// The position of the next layout in the cycle.
    int typeValue = 0;

private:
    StuffLevelData Generate(int index);
    std::string ChooseLayout(int index, const StuffShelfLayoutData& layouts);
};

}  // namespace Qelv::StuffMode

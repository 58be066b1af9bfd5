#pragma once

#include "core/core.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "play/play_test.h"
#include "way_to_level.h"

namespace Qelv {

/// A test for each row of a table. A row starts with its `name`.
template <class Row>
class RobustnessTest : public PlayTest, public Shared, public testing::WithParamInterface<Row> {
protected:
    /// From wherever the game stands, real input alone starts a level, wins it and gets into the next.
    void ExpectPlayable() {
        ReachNewLevel(*game);
        // A daily challenge opened on the way is played through first: its win moves no level of the player's own.
        for (int tries = 0; tries < 3 && Game().gameMode == GameMode::BlindMode; ++tries) {
            ASSERT_TRUE(SolveLevel(*game).won);
            ReachNewLevel(*game);
        }
        ASSERT_EQ(Game().gameMode, GameMode::Stuff);
        const int level = PlayerData().levelStuff;
        ASSERT_TRUE(SolveLevel(*game).won);
        ReachLevel(*game);
        EXPECT_EQ(PlayerData().levelStuff, level + 1);
    }
};

inline constexpr auto kRowName = [](const auto& row) { return std::string(row.param.name); };

}  // namespace Qelv

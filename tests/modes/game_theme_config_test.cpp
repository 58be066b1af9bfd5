/*
 * Pins which theme a level shows, which theme came before it and where the change falls, both
 * inside the list and past its last level.
 */
#include "core/config/game_theme_config.h"

#include <gtest/gtest.h>

namespace Qelv {
namespace {

TEST(GameThemeConfigTest, ThemesCoverTheirLevelsAndThenRepeat) {
    const GameThemeConfig config{.listTheme = {{.endLevel = 20}, {.endLevel = 50}, {.endLevel = 100}}};
    // The themes go by their last levels.
    const struct {
        // Past level 100 the cases fit blocks of 50 levels a theme: 101 to 150 take the first, 151
        // opens the second and 251 the first again. Level 1 has the last theme as its previous
        // one, yet is no transition.
        int level, current, previous;
        bool isTransition;
    } cases[] = {{1, 20, 100, false},  {20, 20, 100, false},  {21, 50, 20, true},  {100, 100, 50, false},
                 {101, 20, 100, true}, {150, 20, 100, false}, {151, 50, 20, true}, {251, 20, 100, true}};
    for (const auto& [level, current, previous, isTransition] : cases) {
        EXPECT_EQ(config.GetCurrentTheme(level).endLevel, current) << level;
        EXPECT_EQ(config.GetPrevTheme(level).endLevel, previous) << level;
        EXPECT_EQ(config.IsTransitionLevel(level), isTransition) << level;
    }
}

}  // namespace
}  // namespace Qelv

/*
 * Maps a level number to its theme and tells where one theme gives way to the next. Both theme
 * getters go through ThemeIndex, which needs the themes sorted by rising endLevel and at least one
 * of them.
 */
#include "core/config/game_theme_config.h"

#include <algorithm>

#include "engine/records/codecs.h"

namespace Qelv {

void GameThemeData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, endLevel, sagaSprite, sagaObjectSprite, backgroundSprite, normalFooter, transitionFooter);
    table.Limit(endLevel, AtLeast(1));
}

void GameThemeConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, listTheme, loopLevelInterval);
    table.Limit(loopLevelInterval, Above(0));
}

void GameThemeConfig::Validate() const {
    Require(!listTheme.empty(), "listTheme", "must hold a theme");
}

std::size_t GameThemeConfig::ThemeIndex(int level) const {
    const int lastLevel = listTheme.at(listTheme.size() - 1).endLevel;
    // With two themes ending at 100 and an interval of 50, levels 101 to 150 give index 0, 151 to
    // 200 give 1, and 201 starts over at 0.
    if (level > lastLevel) return (level - lastLevel - 1) / loopLevelInterval % listTheme.size();
    return std::ranges::find_if(listTheme, [&](const auto& theme) { return theme.endLevel >= level; }) -
           listTheme.begin();
}

const GameThemeData& GameThemeConfig::GetCurrentTheme(int level) const {
    return listTheme.at(ThemeIndex(level));
}

const GameThemeData& GameThemeConfig::GetPrevTheme(int level) const {
    // Adding the size first keeps the unsigned index from wrapping below 0: of 4 themes, index 0
    // leads back to 3.
    return listTheme.at((ThemeIndex(level) + listTheme.size() - 1) % listTheme.size());
}

bool GameThemeConfig::IsTransitionLevel(int level) const {
    // The map's repeating borders keep this spacing whatever the themes' own interval is.
    constexpr int kLoopBorderSpacing = 50;
    if (level > listTheme.at(listTheme.size() - 1).endLevel) return level % kLoopBorderSpacing == 1;
    return std::ranges::any_of(listTheme, [&](const auto& theme) { return level == theme.endLevel + 1; });
}

}  // namespace Qelv

#pragma once

#include <vector>

#include "core/engine.h"

namespace Qelv {

/// The pictures of one run of levels.
struct GameThemeData {
    int endLevel = 0;
    Sprite sagaSprite;
    /// May be absent.
    Sprite sagaObjectSprite;
    Sprite backgroundSprite;
    Sprite normalFooter;
    Sprite transitionFooter;

    void Fields(FieldTable& table);
};

/// Splits the level numbers into themes. Past the last authored one the themes repeat from the first, each for
/// `loopLevelInterval` levels.
struct GameThemeConfig {
    std::vector<GameThemeData> listTheme;
    int loopLevelInterval = 50;

    void Fields(FieldTable& table);
    void Validate() const;

    const GameThemeData& GetCurrentTheme(int level) const;
    const GameThemeData& GetPrevTheme(int level) const;
    /// Whether the saga map draws a border between two themes before this level.
    bool IsTransitionLevel(int level) const;
    Sprite GetCurrentBackground(int level) const { return GetCurrentTheme(level).backgroundSprite; }
    Sprite GetCurrentSagaBackground(int level) const { return GetCurrentTheme(level).sagaSprite; }
    Sprite GetCurrentSagaObjects(int level) const { return GetCurrentTheme(level).sagaObjectSprite; }

private:
    std::size_t ThemeIndex(int level) const;
};

}  // namespace Qelv

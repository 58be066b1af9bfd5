#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "engine/animation/ease.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "modes/goods_sort/levels/stuff_level_data.h"
#include "modes/goods_sort/levels/stuff_level_maker_config.h"

namespace Qelv {

/// What one step of a combo shows, and for how many seconds the combo then stays alive.
struct ComboData {
    int comboIndex = 0;
    int time = 0;
    /// "RANDOM" borrows the text and picture of another row.
    std::string text;
    engine::Sprite spr;

    void Fields(engine::FieldTable& table);
};

struct LevelGoldData {
    int level = 0;
    int gold = 0;

    void Fields(engine::FieldTable& table);
};

/// Everything that goods sorting is tuned and built from, and the source of its levels: the first ones are authored,
/// and the rest come from the generator's tables for the player's level set.
class StuffModeConfig : public BaseConfig {
public:
    using Sprites = std::vector<engine::Sprite>;

    static constexpr int SPRITE_SORTING_ORDER_ACTIVE = 4;
    static constexpr int SPRITE_SORTING_ORDER_DISACTIVE = 2;
    static constexpr int SPRITE_SORTING_ORDER_WIN = 9;
    static constexpr int SPRITE_SORTING_ORDER_MOVING = 10;

    /// Reads the configuration and the authored levels. The templates are left for the board to fill.
    static StuffModeConfig Load();

    /// The level to play, by its index from 0. When that fails, the last authored level.
    StuffMode::StuffLevelData GetLevelDataByLevelIndex(int levelIndex);
    /// Lets two authored levels change places, once however often it is asked.
    void SwapeLevel(int level1, int level2);
    StuffMode::StuffLevelMakerConfig& LevelMakerConfig() const;

    /// The goods pictures that are open to the player.
    Sprites ItemSprites() const;
    /// Every picture of a good, whatever is unlocked.
    Sprites AllItemSprites() const;
    /// The pictures that open at exactly this level index; null when none do.
    const Sprites* GetUnlockItems(int levelStuff) const;
    /// -1 when the wheel good isn't among `itemSprites`.
    int IndexSpriteLuckyWheel();
    /// "apple_1" finds "apple_glow". Empty when there is none.
    engine::Sprite GetGlowSrpite(engine::Sprite input) const;

    /// Seconds that a combo of this length stays alive, and what it shows.
    int GetComboTime(int comboIndex, std::string& text, engine::Sprite& spr) const;
    /// Entry is free on every level.
    int GetGoldByLevel(int /*level*/) const { return 0; }

    /// Reads `levels` from `levelDatas` again and logs them by their number of kinds.
    void GetDatas();
    // TODO(spreadsheet): SetComboDataFromGoogleDoc and SetLevelGoldDataFromGoogleDoc fill the two tables.

    void Fields(engine::FieldTable& table);

    /// The tile-match level from which goods sorting is open.
    int levelUnlock = 9;

    engine::Template templateStuffItem;
    engine::Template templateStuffContainer;
    engine::Template templateStuffContainerType2;
    engine::Template templateStuffContainerEmpty;
    engine::Template templateClearEffect;
    engine::Template templateCoinEatEffect;
    engine::Template templateLuckyWheelItemEatEffect;

    /// The path of the authored list.
    std::string levelDatas;
    std::vector<StuffMode::StuffLevelData> levels;

    engine::Sprite ItemSpriteLuckyWheel;
    Sprites itemSprites;
    Sprites itemHighlightSprites;
    Sprites itemSpritesUnlock, itemSpritesUnlock30, itemSpritesUnlock40, itemSpritesUnlock50, itemSpritesUnlock60,
        itemSpritesUnlock80, itemSpritesUnlock100, itemSpritesUnlock150, itemSpritesUnlock200, itemSpritesUnlock250,
        itemSpritesUnlock300, itemSpritesUnlock350;

    std::string googleDocComboDatasUrl;
    std::string googleDocLevelGoldDatasUrl;

    float outOfTimeAddTime = 60;
    float helperFreezeTime = 15;
    /// A speed, in units a second.
    float timeItemFlyBack = 5;
    std::vector<ComboData> comboDatas;
    std::vector<LevelGoldData> levelGoldDatas;
    engine::Ease moveTargetEase = engine::Ease::OutQuad;
    engine::Ease eatScaleEase = engine::Ease::OutBack;

    StuffMode::LevelSet levelMakerConfig, levelMakerConfigV2, levelMakerConfigV3, levelMakerConfigV4,
        levelMakerConfigV5, levelMakerConfigV6, levelMakerConfigV7, levelMakerConfigV8, levelMakerConfigV9,
        levelMakerConfigV10, levelMakerConfigV12, levelDailyChallengeConfig;

private:
    StuffMode::StuffLevelData LevelOfSet(int levelIndex);
    StuffMode::StuffLevelData LevelOfAuthoredList(int levelIndex);

    int _indexSpriteLuckyWheel = -1;
};

}  // namespace Qelv

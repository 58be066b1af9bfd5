#pragma once

#include <memory>

#include "core/config/base_config.h"

namespace Qelv {

class BlindModeConfig;
class DailyRewardConfig;
class DailyRewardV2Config;
class DecorationConfig;
class EventDisplayConfig;
struct GameThemeConfig;
class GoodSortConfig;
class HelperItemConfig;
class ItemConfig;
class LevelConfig;
class LevelDrawDataConfig;
class LiveConfig;
class LuckyWheelConfig;
class MasterPassDataConfig;
class PiggyBankConfig;
class RewardConfig;
class ShopConfig;
struct SoundConfig;
class SpecialLevelConfig;
class StuffModeConfig;
class TreasureIslandConfig;
class UserSegmentConfig;
class WinStreakConfig;
namespace MatchBalloon {
class MatchBalloonConfig;
}
namespace DailyTask {
class DailyTasksConfig;
}
namespace Race {
class RaceConfig;
}

/// The root of the configuration: a few values of its own, every feature's tables and the shared effects. Where a
/// feature has several variants, a function picks one by the flags of Game at the moment it is asked.
class GameConfig : public BaseConfig {
public:
    static constexpr float TILES_SIZE = 1;
    static constexpr float TILES_OFFSET = 0.5f;
    static constexpr int MAX_TEMP_TILES_SIZE = 3;
    static constexpr int UNLOCK_LEVEL_UNDO_V1 = 2, UNLOCK_LEVEL_UNDO_V2 = 4;
    static constexpr int UNLOCK_LEVEL_SHUFFLE_V1 = 3, UNLOCK_LEVEL_SHUFFLE_V2 = 5;
    static constexpr int UNLOCK_LEVEL_HINT_V1 = 4, UNLOCK_LEVEL_HINT_V2 = 6;
    static constexpr int UNLOCK_LEVEL_RETURN_V1 = 5, UNLOCK_LEVEL_RETURN_V2 = 7;

    /// The shipped configuration, read and checked whole.
    static std::shared_ptr<GameConfig> Load();

    /// The win screen first asks for a rating at this goods-sort level, and again at this interval.
    int ratingLevel = 3;
    int ratingInterval = 5;
    /// Room beside the tile-match board, and the depth of its tray.
    float CAM_OFFSET = 0.5f;
    float RESULT_Z = -30;
    /// Seconds that the header and the home icons take to show or hide.
    float homeAnimDuration = 0.5f;

    std::shared_ptr<Qelv::LevelConfig> levelConfig, levelConfigVer2, levelConfigV3, levelConfigV6, levelConfigV7,
        levelConfigDraw;
    std::shared_ptr<LevelDrawDataConfig> levelDrawDataConfig;
    std::shared_ptr<ItemConfig> itemConfig;

    Template tileObj;
    Template audioTemplate;
    Template addSlotFxTemplate, tileMatchFxTemplate, stuffMatchFxTemplate, tileHintFxTemplate, tileReturnFxTemplate,
        iceVfxTemplate, touchVfxTemplate, cleanItemVfxTemplate, luckyVfxTemplate, rocketItemVfxTemplate,
        clearRocketItemVfxTemplate, fireworkVfxTemplate, claimVfxTemplate, spawnBlindVfxTemplate;

    std::shared_ptr<Qelv::DailyRewardConfig> dailyRewardConfigV1, dailyRewardConfigV2, dailyRewardConfigV4Collection;
    /// The second daily reward's, which its controller reads.
    std::shared_ptr<DailyRewardV2Config> dailyRewardV2Config;
    std::shared_ptr<SoundConfig> soundConfig;
    std::shared_ptr<ShopConfig> shopConfigNormal, shopConfigSegment;
    std::shared_ptr<SpecialLevelConfig> specialLevelConfig;
    std::shared_ptr<MatchBalloon::MatchBalloonConfig> matchBalloonConfig;
    std::shared_ptr<StuffModeConfig> stuffModeConfig;
    std::shared_ptr<GameThemeConfig> gameThemeConfig;
    std::shared_ptr<LuckyWheelConfig> luckyWheelConfig;
    std::shared_ptr<DecorationConfig> decorationDefaultConfig, decorationEconomicConfig, decorationCollectionConfig;
    std::shared_ptr<RewardConfig> rewardConfig;
    std::shared_ptr<HelperItemConfig> helperItemConfig;
    std::shared_ptr<TreasureIslandConfig> treasureIslandConfig;
    std::shared_ptr<Race::RaceConfig> raceConfig;
    std::shared_ptr<UserSegmentConfig> userSegmentConfig;
    std::shared_ptr<GoodSortConfig> goodSortConfig;
    std::shared_ptr<PiggyBankConfig> piggyBankConfig;
    std::shared_ptr<Qelv::LiveConfig> liveConfig, liveConfigV2;
    std::shared_ptr<BlindModeConfig> blindModeConfig;
    std::shared_ptr<WinStreakConfig> winStreakConfig;
    std::shared_ptr<EventDisplayConfig> eventDisplayConfig;
    /// The pass's levels; the second serves while the albums are on.
    std::shared_ptr<MasterPassDataConfig> masterPassDataConfig, masterPassDataConfigV2;
    /// The daily quests' tables; their controller picks one by the flags.
    std::shared_ptr<DailyTask::DailyTasksConfig> dailyTasksConfig, dailyTasksConfigV2, dailyTasksConfigV3;

    /// Seconds of idle play before the goods-sort hint shows.
    float TIME_SHOW_HINT() const { return 10; }
    /// The saga levels at which the tile-match helpers unlock.
    int UnlockLevelUndo() const;
    int UnLockLevelShuffle() const;
    int UnlockLevelHint() const;
    int UnlockLevelReturn() const;

    /// The variants in force. Each throws when its table isn't loaded.
    ShopConfig& shopConfig() const;
    DecorationConfig& decorationConfig() const;
    Qelv::DailyRewardConfig& DailyRewardConfig() const;
    Qelv::LiveConfig& LiveConfig() const;
    Qelv::LevelConfig& LevelConfig() const;

    void Fields(FieldTable& table);
};

}  // namespace Qelv

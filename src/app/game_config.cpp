/*
 * Loads the game's tables at the start and later picks, by the switches in Game, which variant of
 * a table is in force. Load spreads the reading over worker threads and this one, waits for all of
 * it, then binds the templates and returns the finished configuration. The accessors further down
 * choose at each call, so a changed switch takes effect at the next call without loading again.
 * They hand out references to the loaded tables, not copies.
 */
#include "core/config/game_config.h"

#include "core/config/decoration_config.h"
#include "core/config/game_theme_config.h"
#include "core/config/good_sort_config.h"
#include "core/config/helper_item_config.h"
#include "core/config/reward_config.h"
#include "core/config/special_level_config.h"
#include "core/config/win_streak_config.h"
#include "core/registry/shared.h"
#include "core/state/game.h"
#include "engine/base/spare_threads.h"
#include "engine/render/sprite_index.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/lives/live_config.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/pass/master_pass_config.h"
#include "features/race/race_config.h"
#include "features/treasure_island/treasure_island_config.h"
#include "flow/level_start/event_display_config.h"
#include "modes/balloon/board/balloon_scene.h"
#include "modes/balloon/levels/match_balloon_config.h"
#include "modes/colour_sort/board/good_sort_scene.h"
#include "modes/goods_sort/board/board_templates.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/levels/level_config.h"
#include "shop/catalogue/shop_config.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/segments/user_segment_config.h"
#include "ui/sound/sound_config.h"

namespace Qelv {
namespace {

// Turns a table that was never loaded into an error that names its type, where following the null
// pointer would tell nothing.
template <class T>
T& Loaded(const std::shared_ptr<T>& config) {
    if (!config) Fail(FullTypeName(TypeKey<T>()) + " is not loaded");
    return *config;
}

/// The levels of the modes are the longest reads and need nothing of the rest, so each is read on a worker from the
/// start, as are most tables. Taken in their place in the list, the first damaged file is still the one the start is
/// refused with. What they read touches nothing else of the run's own state.
template <class T, class Read>
engine::Beside<std::shared_ptr<T>> ReadBeside(Read read) {
    // The reader is moved into the job, since the job may still run after this function has
    // returned.
    return engine::SpareThreads::Run([read = std::move(read)] { return std::make_shared<T>(read()); });
}

template <class T>
engine::Beside<std::shared_ptr<T>> ReadBeside(const char* path) {
    // Only the pointer is captured, so the path must outlive the job; the string literals passed
    // in Load do.
    return ReadBeside<T>([path] { return LoadConfig<T>(path); });
}

int UnlockLevel(int withoutTutorial, int withTutorial) {
    return Shared::Game().isSkipHelperTut ? withoutTutorial : withTutorial;
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::Load() {
    // The readers look pictures up by name: the index is made once, here, before they share it. What they read
    // touches nothing else of the run's own state.
    static_cast<void>(SpriteIndex::Current());
    // These six jobs start before config exists. They return their results rather than write to
    // it, and are collected further down.
    auto stuffMode = ReadBeside<StuffModeConfig>(StuffModeConfig::Load);
    auto blindMode = ReadBeside<BlindModeConfig>(BlindModeConfig::Load);
    auto levelsV6 = ReadBeside<Qelv::LevelConfig>("levels/tile_match/v6.json");
    auto levelsV7 = ReadBeside<Qelv::LevelConfig>("levels/tile_match/v7.json");
    auto levelsDraw = ReadBeside<Qelv::LevelConfig>("levels/tile_match/draw.json");
    auto balloons = ReadBeside<MatchBalloon::MatchBalloonConfig>("config/match_balloon.json");

    std::shared_ptr<GameConfig> config;
    // Must come before the table jobs start, because they write into the object that this makes.
    LoadShared(config, "config/game.json");

    // Tables, in four runs of the list, three of them on workers, each run in its order and taken in the list's.
    GameConfig& tables = *config;
    // The jobs share the object without a lock, which works because each of them, and this thread
    // meanwhile, fills different members. A table added here must not be loaded or read by another
    // run before the get() calls.
    auto fromShopSegment = engine::SpareThreads::Run([&tables] {
        LoadShared(tables.shopConfigSegment, "config/shop_segment.json");
        LoadShared(tables.userSegmentConfig, "config/user_segments.json");
        LoadShared(tables.piggyBankConfig, "config/piggy_bank.json");
        LoadShared(tables.liveConfig, "config/lives.json");
        LoadShared(tables.liveConfigV2, "config/lives_v2.json");
        LoadShared(tables.decorationDefaultConfig, "config/decoration.json");
        LoadShared(tables.decorationEconomicConfig, "config/decoration_economic.json");
        LoadShared(tables.decorationCollectionConfig, "config/decoration_collection.json");
        LoadShared(tables.treasureIslandConfig, "config/treasure_island.json");
        LoadShared(tables.luckyWheelConfig, "config/lucky_wheel.json");
    });
    auto fromGoodSort = engine::SpareThreads::Run([&tables] {
        LoadShared(tables.goodSortConfig, "config/good_sort.json");
        LoadShared(tables.dailyRewardConfigV1, "config/daily_reward.json");
        LoadShared(tables.dailyRewardConfigV2, "config/daily_reward_v2.json");
        LoadShared(tables.dailyRewardConfigV4Collection, "config/daily_reward_collection.json");
        LoadShared(tables.dailyRewardV2Config, "config/DailyRewardV2Config.json");
    });
    auto fromDailyTasks = engine::SpareThreads::Run([&tables] {
        LoadShared(tables.dailyTasksConfig, "config/DailyTasksConfig.json");
        LoadShared(tables.dailyTasksConfigV2, "config/DailyTasksConfigV2.json");
        LoadShared(tables.dailyTasksConfigV3, "config/DailyTasksConfigV3.json");
        LoadShared(tables.raceConfig, "config/race.json");
        LoadShared(tables.masterPassDataConfig, "config/master_pass.json");
        LoadShared(tables.masterPassDataConfigV2, "config/master_pass_v2.json");
        LoadShared(tables.eventDisplayConfig, "config/event_display.json");
    });
    // This thread reads its own share while the workers read theirs, instead of only waiting.
    LoadShared(config->rewardConfig, "config/rewards.json");
    LoadShared(config->winStreakConfig, "config/win_streak.json");
    LoadShared(config->soundConfig, "config/sounds.json");
    LoadShared(config->gameThemeConfig, "config/themes.json");
    LoadShared(config->helperItemConfig, "config/helper_items.json");
    LoadShared(config->shopConfigNormal, "config/shop_normal.json");
    // From here on the tables of that job may be read; before its get() they may be half filled.
    // An error in a job comes out at its get(), so the order of these calls decides which of
    // several is reported.
    fromShopSegment.get();
    fromGoodSort.get();
    fromDailyTasks.get();
    config->stuffModeConfig = stuffMode.get();
    config->blindModeConfig = blindMode.get();
    config->levelConfigV6 = levelsV6.get();
    config->levelConfigV7 = levelsV7.get();
    config->levelConfigDraw = levelsDraw.get();
    // The remaining small tables are read in place, between the results, to keep their position in
    // the list.
    LoadShared(config->levelDrawDataConfig, "levels/tile_match/draw_data.json");
    LoadShared(config->itemConfig, "config/tile_items.json");
    config->matchBalloonConfig = balloons.get();
    LoadShared(config->specialLevelConfig, "config/special_levels.json");

    // Templates.
    StuffMode::BindBoardTemplates(*config);
    // Binding is left until every table is in, since the binders are given the whole
    // configuration.
    MatchBalloon::BindBalloonTemplates(*config);
    BindGoodSortTemplates(*config);
    config->audioTemplate = Template("Sound", [](Node& player) { player.Add<AudioSource>(); });

    return config;
}

void GameConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, ratingLevel, ratingInterval, CAM_OFFSET, RESULT_Z, homeAnimDuration);
    // A level or a duration of zero is accepted, but the interval must be greater than zero.
    table.Limit(ratingLevel, AtLeast(0)).Limit(ratingInterval, Above(0)).Limit(homeAnimDuration, AtLeast(0));
}

int GameConfig::UnlockLevelUndo() const {
    // V1 holds the level for games that skip the helper tutorials, V2 the level for games that
    // have them. The three accessors below follow the same pairing.
    return UnlockLevel(UNLOCK_LEVEL_UNDO_V1, UNLOCK_LEVEL_UNDO_V2);
}

int GameConfig::UnLockLevelShuffle() const {
    return UnlockLevel(UNLOCK_LEVEL_SHUFFLE_V1, UNLOCK_LEVEL_SHUFFLE_V2);
}

int GameConfig::UnlockLevelHint() const {
    return UnlockLevel(UNLOCK_LEVEL_HINT_V1, UNLOCK_LEVEL_HINT_V2);
}

int GameConfig::UnlockLevelReturn() const {
    return UnlockLevel(UNLOCK_LEVEL_RETURN_V1, UNLOCK_LEVEL_RETURN_V2);
}

ShopConfig& GameConfig::shopConfig() const {
    return Loaded(Shared::Game().isHaveUserSegment ? shopConfigSegment : shopConfigNormal);
}

DecorationConfig& GameConfig::decorationConfig() const {
    const Game& game = Shared::Game();
    // The collection switch is looked at first and wins even when the economic balance is on too.
    if (game.isHaveCollection) return Loaded(decorationCollectionConfig);
    return Loaded(game.isHaveEconomicBalance ? decorationEconomicConfig : decorationDefaultConfig);
}

DailyRewardConfig& GameConfig::DailyRewardConfig() const {
    const Game& game = Shared::Game();
    // Same precedence as for decoration: the collection's table hides the choice between the first
    // and second version.
    if (game.isHaveCollection) return Loaded(dailyRewardConfigV4Collection);
    return Loaded(game.isHaveDailyQuestV2 ? dailyRewardConfigV2 : dailyRewardConfigV1);
}

LiveConfig& GameConfig::LiveConfig() const {
    return Loaded(Shared::Game().isHaveLiveV2 ? liveConfigV2 : liveConfig);
}

// Without drawn levels this is simply the V6 or V7 table. With them it is the draw table, whose
// first levels are overwritten from that base, so the early game stays the same and drawn levels
// begin after it.
LevelConfig& GameConfig::LevelConfig() const {
    const Game& game = Shared::Game();
    auto& base = Loaded(game.isLevelDifficultyV7 ? levelConfigV7 : levelConfigV6);
    if (!game.isHaveLevelDraw) return base;
    Qelv::LevelConfig& draw = Loaded(levelConfigDraw);
    // Without the draw data nothing is copied, and the draw table is returned as it was loaded.
    const int apply = levelDrawDataConfig ? levelDrawDataConfig->levelStartApply : 0;
    // Capped by both tables so that the copy neither reads nor writes past an end. With a start of
    // 30, a base of 500 levels and a draw table of 20, only 20 are copied.
    const int copied = std::min({apply, base.TotalLevel(), draw.TotalLevel()});
    // Writes into the loaded draw table itself and does so at each call. Repeating it with the
    // same base changes nothing, but references to those first levels see their contents assigned
    // again, so don't call this while another thread reads them.
    std::copy_n(base.levelConfigs.begin(), copied, draw.levelConfigs.begin());
    return draw;
}

}  // namespace Qelv

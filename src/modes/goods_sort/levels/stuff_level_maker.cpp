/*
 * Turns a row number into a dealt level: the row's shelf count selects a group of layouts, one of
 * them is chosen, and LevelDealer fills it. The place in the layout cycle lives in `typeValue`,
 * while the player data keeps the last row and the position it used, so that a repeat can go back
 * to it. Errors on the way come out of GetLevel as an empty result, except a FatalError, which
 * passes through.
 */
#include "modes/goods_sort/levels/stuff_level_maker.h"

#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/level_dealer.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"

namespace Qelv::StuffMode {
namespace {

template <class T>
T DrawOne(const std::vector<T>& choices) {
    return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

/// Leaves one kind with only two goods, to try out the clearing of a stuck board.
void RemoveOneGood(StuffLevelData& level) {
    // These pointers lead into the level itself, so the final write empties a slot in place.
    // Shelves without goods are left out, so that the inner draw has something to choose from.
    std::vector<std::vector<int*>> shelves;
    for (auto& [cell, goods] : level.itemsInLayerDatas) {
        std::vector<int*> filled;
        for (int& kind : goods) {
            if (kind != 0) filled.push_back(&kind);
        }
        if (!filled.empty()) shelves.push_back(filled);
    }
    *DrawOne(DrawOne(shelves)) = 0;
}

}  // namespace

std::optional<StuffLevelData> StuffLevelMaker::GetLevel(int index) {
    Log::Warning(fmt::format("StuffLevelMaker GetLevel {}", index));
    Log::Info("[StuffLevelMaker]test");
    try {
        return Generate(index);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

StuffLevelData StuffLevelMaker::Generate(int index) {
    const StuffLevelMakerConfig& tables = Config().stuffModeConfig->LevelMakerConfig();
    const StuffLevelMakerData* row = tables.FindRow(index);
    if (!row) Fail(fmt::format("The level set has no row {}", index));
    const int shelves = row->normalShelf + row->lockedShelf;
    const StuffShelfLayoutData* layouts = tables.FindLayouts(shelves);
    if (!layouts) Fail(fmt::format("Not found layout data with {}", shelves));

    // Runs even when the row has a custom layout, so the cycle moves on either way.
    std::string layout = ChooseLayout(index, *layouts);
    if (const StuffShelfCustomLayout* custom = tables.FindCustomLayout(index)) {
        layout = custom->layout;
        Log::Error("Use custom layout " + layout);
    }
    StuffLevelData level = LevelDealer(*row, Game().isFixedLevel).Deal(layout);
    if (Game().isTestItemError) RemoveOneGood(level);
    return level;
}

// Saves the position used, not the next one. If row 5 is dealt at position 2, 2 is saved and
// `typeValue` becomes 3; asking for row 5 again restores 2 and gives the same layout. Only the
// last row is remembered, so another row in between ends this. A fixed level takes its position
// from the row number instead.
std::string StuffLevelMaker::ChooseLayout(int index, const StuffShelfLayoutData& layouts) {
    const bool isRepeat = index == PlayerData().stuffLevelMakerlastIndex;
    if (isRepeat) typeValue = PlayerData().stuffLevelMakerlastTypeValue;
    if (Game().isFixedLevel) typeValue = index;
    int next = 0;
    const std::string layout = layouts.GetType(typeValue, next);
    if (!isRepeat) {
        PlayerData().stuffLevelMakerlastIndex = index;
        PlayerData().stuffLevelMakerlastTypeValue = typeValue;
    }
    typeValue = next;

    Log::Error(EnumName(Game().gameMode));
    if (Game().gameMode != GameMode::BlindMode) return layout;
    const ChosenDay& day = ChosenDay::Current();
    const auto ofTheDay = Config().blindModeConfig->GetLayoutDataByMonth(day.choosingMonth, day.choosingDay);
    return ofTheDay && !ofTheDay->empty() ? *ofTheDay : layout;
}

}  // namespace Qelv::StuffMode

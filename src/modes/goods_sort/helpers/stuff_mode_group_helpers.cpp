// What the helpers share, and those that only touch the clock or the gold.

#include <algorithm>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

using Shelves = std::vector<Ref<IStuffContainer>>;

using StuffMode::kSetSize;

/// The kind of the shelf's frontmost good that isn't gathered yet.
std::optional<int> SeedKind(const IStuffContainer& shelf, const GoodRecords& gathered) {
    for (const GoodRecord& good : shelf.Goods()) {
        if (std::ranges::count(gathered, good) == 0) return good->idView;
    }
    return std::nullopt;
}

/// Asks the shelves in turn for one good each until it has three, and adds them; adds nothing when there are fewer.
bool GatherSet(const Shelves& shelves, int kind, GoodRecords& gathered) {
    const std::size_t before = gathered.size();
    for (int pass = 0; pass < kSetSize; ++pass) {
        for (IStuffContainer& shelf : shelves) {
            if (GoodRecord good = shelf.GetItemByID(kind, gathered)) gathered.push_back(std::move(good));
            if (gathered.size() == before + kSetSize) return true;
        }
    }
    gathered.resize(before);
    return false;
}

}  // namespace

// One helper's last step may start the next, so they are counted.
void StuffModeGroup::BeginHelper() {
    ReleaseCurrentHoldingItem();
    ++m_runningHelpers;
    IsHinting = true;
}

void StuffModeGroup::EndHelper() {
    m_runningHelpers = std::max(0, m_runningHelpers - 1);
    IsHinting = m_runningHelpers > 0;
    // The helper that has just ended unlocked the buttons under the rockets that it set off.
    if (m_isClearingStuckGoods) UI().ScreenInGameStuffMode().LockAllButtons(true);
}

Action StuffModeGroup::ForThisLevel(Action action) const {
    return WhileAlive(*m_levelScope, std::move(action));
}

Shelves StuffModeGroup::HelperCandidates() const {
    Shelves shelves = AllShelves();
    std::erase_if(shelves, [](const IStuffContainer& shelf) { return !shelf.HasGoodInFront(); });
    return shelves;
}

void StuffModeGroup::GetItemsForHelperCleanUpOrRocket(GoodRecords& itemGots, std::vector<int>& idsGot) const {
    constexpr int kMostGoods = 9, kMostAttempts = 20;
    itemGots.clear();
    idsGot.clear();
    const Shelves shelves = HelperCandidates();
    int budget = 0;
    for (const IStuffContainer& shelf : shelves) budget = std::min(kMostGoods, budget + shelf.NumberItemsOnStuff());
    for (int attempt = 0; attempt < kMostAttempts && budget > 0; ++attempt) {
        const std::optional<int> kind = SeedKind(RandomUtils::Sample(shelves), itemGots);
        if (!kind) continue;
        idsGot.push_back(*kind);
        if (GatherSet(shelves, *kind, itemGots)) budget -= kSetSize;
    }
}

int StuffModeGroup::GetItemIds(const std::vector<int>& idsGot) const {
    std::vector<int> others = m_idsData;
    std::erase_if(others, [&](int kind) { return std::ranges::count(idsGot, kind) > 0; });
    return RandomUtils::Sample(others.empty() ? m_idsData : others);
}

// --- Time

void StuffModeGroup::UseHelperFreeze(Action OnDoneEvent) {
    ScreenInGameStuffMode& screen = UI().ScreenInGameStuffMode();
    screen.PlayUseHelperUI(RewardType::FreezeStuff, [] {});
    m_OnFreezeDoneEvent = std::move(OnDoneEvent);
    m_FreezeTime = Config().stuffModeConfig->helperFreezeTime;
    screen.SetTimeFreeze(true);
    effects->SetFrost(true);
}

void StuffModeGroup::UseHelperAddTime(float time) {
    m_timePlay = Game().isTestTimeOut ? 10 : time;
    UI().PanelHeader().PlayBoosterClaimEffect(HelperType::BoosterAddTime, ForThisLevel([this] {
                                                  ShowTimeAndWarning();
                                                  UseHelperContinue();
                                              }));
}

void StuffModeGroup::UseHelperContinue() {
    m_isStartGame = !m_isEndgame;
}

// --- Boosters

void StuffModeGroup::UseBoosterx2Gold() {
    UI().ScreenInGameStuffMode().UpdateGoldEarnColor(StuffMode::kSignalYellow);
    m_isBoosterx2Gold = true;
}

void StuffModeGroup::UseBoosterAddTime() {
    UI().PanelHeader().SetTextTimeColor(StuffMode::kSignalYellow);
    m_timePlay += 60;
    ShowTimeAndWarning();
}

}  // namespace Qelv

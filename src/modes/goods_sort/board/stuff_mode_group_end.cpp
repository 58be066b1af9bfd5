// The ends of a level, and the states on the way there.

#include <algorithm>

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/utils/debug_x.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "services/backend/playfab_controller.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "shop/segments/user_segment_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using StuffMode::kSetSize;

// Decides when a level is won, stopped for an offer or thinned out, and records its result. Win
// and StopForOffer work through the started, paused and ended flags, which the other checks read
// before they act. The number of goods remaining drives the rest: which empty shelves are sold
// out, when the last unmatched goods are removed and whether the midgame popup may still appear.
// OnGameOver then updates the win streak and the island event.
void RecordIslandResult(PlayerSecret& player, bool isWin) {
    if (!player.islandIsJoinedEvent || player.islandIsPendingQuitEvent) return;
    if (isWin) ++player.islandWinCount;
    // A loss that still waits to be shown outranks a later win. Loss then win, with islandIsUpdate
    // still set, adds one to the win count but leaves the last result false.
    const bool isLossWaiting = player.islandIsUpdate && !player.islandLastGameResult;
    player.islandLastGameResult = isWin && !isLossWaiting;
    player.islandIsUpdate = true;
}

}  // namespace

/// Goods that are left on stack shelves don't stand in the way of the win.
bool StuffModeGroup::HasLayersLeft() const {
    return std::ranges::any_of(m_stuffContainers, [](const StuffContainer& shelf) { return shelf.IsHaveItem(); });
}

void StuffModeGroup::Win() {
    m_isStartGame = false;
    // Several clears can each find the board empty; the exchange lets only the first of them raise
    // LEVEL_WIN.
    if (std::exchange(m_isEndgame, true)) return;
    ReleaseCurrentHoldingItem();
    // Lifts the input block of a combo reward. It also clears the flag that a delayed
    // StartComboHelper checks, so no helper starts on a won board.
    if (m_isComboBuff) EndComboReward();
    const Action announce = [] { RaiseEvent(EventList::GamePlay::LEVEL_WIN); };
    if (!Game().isHaveSoldOut) return announce();
    SetSoldOutAll();
    Later(0.5f, announce);
}

void StuffModeGroup::StopForOffer() {
    m_isStartGame = false;
    m_isPauseGame = true;
    if (HoldingItem) HoldingItem->MoveBackShelf();
}

void StuffModeGroup::CheckOutOfSlot() {
    m_isSlotCheckDue = false;
    // One unlocked place is enough: a shelf that takes drops and whose top layer is not full.
    const auto hasRoom = [](const StuffContainer& shelf) { return shelf.TakesDrops() && !shelf.IsFullTop(); };
    if (m_isEndgame || std::ranges::any_of(m_stuffContainers, hasRoom)) return;
    // What is under way may yet make room or win, and a stopped level has an offer or a menu over it already.
    if (IsBoardBusy() || !m_isStartGame || m_isPauseGame) {
        // Keeps the check due, so that Update asks again on a later frame.
        m_isSlotCheckDue = true;
        return;
    }
    StopForOffer();
    UI().popups->PopupOutOfSlots().Show();
}

void StuffModeGroup::CheckSoldOutAll(Ref<StuffContainer> container, bool preCheck, bool isDelay) {
    // With preCheck the set about to leave counts as already gone. With sets of three, 12 goods
    // then make (12 - 3) / 3 = 3 sets.
    const int leaving = preCheck ? kSetSize : 0;
    const int sets = (RemainItems() - leaving) / kSetSize;
    // A lambda because it is read again after a shelf has been sold out below. Five shelves give
    // 4, so with 3 sets left one empty shelf can go and four stay: one for each set and one spare.
    const auto shelvesBeyondSpare = [this] { return NormalContainers() + LockContainers() - 1; };
    DebugX::LogError(
        fmt::format("check sold out: {}, Remain Set: {}, Threshold: {}", RemainItems(), sets, shelvesBeyondSpare()));
    if (sets >= shelvesBeyondSpare()) {
        // Reached with no sets left only when there is at most one shelf, so nothing needs to stay
        // open.
        if (sets == 0) SetSoldOutAll();
        return;
    }

    // The shelf being cleared goes first if it holds nothing beyond the leaving set. It still
    // counts as holding goods, so the search for empty shelves would pass it over.
    if (container && container->NumberItemsOnStuff() == leaving) container->SetSoldOut(isDelay);
    std::vector<Ref<StuffContainer>> unneeded = m_stuffContainers;
    std::erase_if(unneeded, [](const StuffContainer& shelf) {
        return shelf.IsLock() || shelf.IsSoldOut || shelf.NumberItemsOnStuff() > 0;
    });
    RandomUtils::Shuffle(unneeded);
    // The shuffle makes the choice random. The clamp keeps the resize from going negative or
    // adding null shelves.
    unneeded.resize(std::clamp(shelvesBeyondSpare() - sets, 0, static_cast<int>(unneeded.size())));
    for (StuffContainer& shelf : unneeded) shelf.SetSoldOut(isDelay);
}

void StuffModeGroup::SetSoldOutAll() {
    for (StuffContainer& shelf : m_stuffContainers) shelf.SetSoldOut(false);
}

// Removes the last few goods when no type among them makes a full set, since the player could
// never clear them. A A B B C goes to the rocket, while A A A B B is left to play. The flag stops
// a second rocket, as OnEatScore calls this after every clear.
void StuffModeGroup::CheckErrorItem() {
    constexpr int kMostStuckGoods = 5;
    const int remaining = RemainItems();
    if (m_isClearingStuckGoods || remaining == 0 || remaining > kMostStuckGoods) return;
    GoodRecords goods;
    for (const IStuffContainer& shelf : AllShelves()) std::ranges::copy(shelf.Goods(), std::back_inserter(goods));
    for (const GoodRecord& good : goods) {
        if (std::ranges::count(goods, good->idView, &StuffItemVirtualData::idView) >= kSetSize) return;
    }

    m_isClearingStuckGoods = true;
    UI().ScreenInGameStuffMode().LockAllButtons(true);
    DoUseRocket(goods, [this] {
        m_isClearingStuckGoods = false;
        UI().ScreenInGameStuffMode().LockAllButtons(false);
    });
}

void StuffModeGroup::CheckPopupMidgameSegment() {
    constexpr float kTestPercent = 50, kSecondsAfterAd = 60;
    // The set being cleared may be the last, and then the win is on its way.
    if (m_isEndgame || !m_popupMidgameSegmentCurrentData || RemainItems() <= kSetSize) return;

    const bool isTest = Game().isTestPopupMidgame;
    if (!isTest) {
        if (!Game().isHaveUserSegment || !Game().isHavePopupMidegameSegment) return;
        Qelv::UserSegmentController& segments = UserSegmentController();
        segments.CheckSegment();
        if (segments.currentType != SegmentType::Nonpay || !segments.isCommitedNonpay) return;
    }
    PopupMidgameSegment& popup = UI().popups->PopupMidgameSegment();
    const float duePercent =
        isTest ? kTestPercent : static_cast<float>(m_popupMidgameSegmentCurrentData->trigerPercent);
    if (popup.IsShow || CompletePercentage() * 100 < duePercent) return;

    // Spent before the ad check, so a popup held back by a recent ad is not tried again with the
    // same data.
    m_popupMidgameSegmentCurrentData = nullptr;
    if (isTest || AdsController().TimeFromLastFullAds() > kSecondsAfterAd) popup.Show();
}

void StuffModeGroup::OnGameOver(bool isWin) {
    PlayerSecret& player = PlayerData();
    // A loss resets the streak even when the win streak feature is off; a win adds to it only when
    // it is on.
    if (!isWin) {
        player.SetWinStreak(0);
    } else if (Game().IsHaveWinStreak()) {
        player.SetWinStreak(player.WinStreak() + 1);
        Qelv::PlayfabController::SetPlayerGameStatistic();
    }
    if (Game().isHaveTreasureIsland) RecordIslandResult(player, isWin);
}

}  // namespace Qelv

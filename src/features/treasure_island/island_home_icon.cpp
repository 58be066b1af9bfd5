/*
 * Runs the island's button on the home screen. CheckState decides whether it shows at all and
 * UpdateState picks the prize or the clock by whether a run is joined. Update keeps the clock
 * going and hides the button once the time is up, but doesn't bring it back; that is left to
 * CheckState. A click opens the island popup.
 */
#include "features/treasure_island/island_home_icon.h"

#include "core/core.h"
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_config.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

void IslandHomeIcon::Awake() {
    btnTreasureIsland->onClick.Add(*this, [this] { OnClickTreasureIsland(); });
}

void IslandHomeIcon::CheckState() {
    const bool isShown = TreasureIslandController::IsUnlocked();
    node().SetActive(isShown);
    if (isShown) UpdateState();
}

void IslandHomeIcon::UpdateState() {
    const bool isJoined = PlayerData().islandIsJoinedEvent;
    SetActive(m_panelReward, !isJoined);
    SetActive(m_panelTime, isJoined);
    textRewardAmount->text =
        std::to_string(Config().treasureIslandConfig->TotalRewardAmount(PlayerData().islandWinEventCount));
}

void IslandHomeIcon::OnClickTreasureIsland() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    const auto open = [] {
        PopupIsland& popup = UI().popups->PopupIsland();
        // Set before Show, because the popup picks its play button's face by it.
        popup.isClickFromHome = true;
        popup.Show();
    };
    // With a home screen present, the opening is handed to it along with hiding the icons;
    // otherwise the popup opens straight away.
    if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(open, false);
    open();
}

void IslandHomeIcon::Update() {
    const PlayerSecret* player = Pool::Find<PlayerSecret>();
    if (!Game().isHaveTreasureIsland || !player || !player->islandIsJoinedEvent) return;
    std::string remain;
    const double seconds = TreasureIslandController().GetEndTime(remain);
    // Written only on a change, since this runs every frame and the text differs far less often.
    if (textTime->text != remain) textTime->text = remain;
    // A seventh win waiting to be paid keeps the way to its popup open.
    if (seconds <= 0 && !TreasureIslandController::IsWinWaiting(*player)) node().SetActive(false);
}

IslandHomeIcon& AddIslandHomeIcon(NodeArg parent) {
    const auto view = kit::Box(parent).SideIcon("btnTreasureIsland", theme::Blue, "island_small", "");
    view.label->SetActive(false);
    const auto reward = view.caption.Row(4).Named("m_panelReward");
    reward.Picture("coin", 40);
    const auto amount = reward.Label("0", theme::Value.Sized(34));
    const auto time = view.caption.Label("", theme::Value.Sized(32)).Named("m_panelTime").Fill({14, 6, 14, 2}).Hidden();

    // Starts hidden, so the button does not appear before CheckState has found the island
    // unlocked.
    auto& icon = view.Hidden().Add<IslandHomeIcon>();
    icon.m_panelReward = reward;
    icon.m_panelTime = time;
    icon.textReward = view.label;
    icon.textRewardAmount = amount;
    icon.textTime = time;
    icon.btnTreasureIsland = view;
    return icon;
}

}  // namespace Qelv

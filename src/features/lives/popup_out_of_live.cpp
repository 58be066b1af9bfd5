/*
 * Offers a player who is short of lives a full refill for gold or a single life for a rewarded
 * video, and mirrors the lives, the gold and the timer while it is open. Both ways first change
 * the player's record and then meet in FinishRefill, which saves, announces the new count,
 * refreshes the buttons of the level and the start popup, and hides this popup. The timer text is
 * made by LiveController and merely copied here.
 */
#include "features/lives/popup_out_of_live.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "features/lives/live_controller.h"
#include "flow/home/screen_decoration.h"
#include "flow/level_start/popup_start_level.h"
#include "services/hub/services_controller.h"
#include "shop/segments/user_segment_controller.h"
#include "shop/storefront/panel_offer.h"
#include "shop/storefront/popup_shop.h"
#include "tracking/ad_events.h"
#include "tracking/home_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {

/// Still to come.
class PopupDailyRewardV2;

namespace {

// The position in this list is the number sent to tracking: 0 for closed, 1 for the video, 2 for
// gold. Reordering the names would change what the reports say.
enum class Choice { Closed, Ad, Gold };

void Report(Choice choice) {
    Shared::Services().PushEvent(TrackingEvent::lives_popup{static_cast<int>(choice)});
}

bool IsOverDailyReward() {
    return Shared::UI().IsShowing<PopupDailyRewardV2>();
}

}  // namespace

void PopupOutOfLive::Awake() {
    BasePopup::Awake();
    SetEvent(btnAddItemGold, [this] { OnAddItemGold(); });
    SetEvent(btnAddItemAds, [this] { OnAddItemAds(); });
    SetEvent(btnGold, [this] { OpenShop(); });
}

void PopupOutOfLive::OnDisable() {
    if (panelOffer) panelOffer->HideAllOffer();
}

void PopupOutOfLive::Show() {
    BasePopup::Show();
    const bool isOverLevel = UI().IsShowing<ScreenInGameStuffMode>();
    // This state also records how the popup was opened: Hide reads it to learn whether the header
    // was overridden and has to be put back.
    btnGold->node().SetActive(isOverLevel);
    textItemPrice->text = std::to_string(LiveController().GoldFullLive());
    textLiveAdd->text = fmt::format("+{}", LiveController().LiveMax());
    // Fills the counters at once, so that they don't wait for the next frame's update.
    Update();
    panelOffer->Load();
    (UserSegmentController().IsHighSpender() ? btnAddItemAds : btnAddItemGold)->node().SetAsFirstSibling();
    if (!isOverLevel) SetPanelHeader(true);

    const ScreenDecoration& home = UI().ScreenDecoration();
    panelGold->SetActive(!home.IsShow || home.PanelType == ScreenDecoration::kHomeView);
}

void PopupOutOfLive::Update() {
    textRefillTime->text = LiveController().StringTimeout;
    textLive->text = std::to_string(PlayerData().lives);
    textGold->text = std::to_string(PlayerData().gold);
}

void PopupOutOfLive::SetPanelHeader(bool isOverride) {
    // The daily reward keeps the lives counter above itself, so this popup takes it back for a while.
    if (IsOverDailyReward()) return UI().PanelHeader().SetOverridePanel(HeaderType::Live, !isOverride);
    UI().PanelHeader().SetOverridePanel(HeaderType::Gold, isOverride);
}

void PopupOutOfLive::OnHideClick() {
    BasePopup::OnHideClick();
    Report(Choice::Closed);
}

void PopupOutOfLive::Hide() {
    BasePopup::Hide();
    if (!IsOverDailyReward()) UI().ShowScreen(UI().ScreenDecoration());
    Level().ForceQuit();
    if (!btnGold->node().ActiveSelf()) SetPanelHeader(false);
}

void PopupOutOfLive::OnAddItemGold() {
    const int price = LiveController().GoldFullLive();
    if (!PlayerData().IsEnoughGold(price)) {
        OpenShop();
        if (UI().PanelNavigation().node().ActiveSelf()) UI().PanelNavigation().Hide();
        return;
    }
    Report(Choice::Gold);
    // Set to the maximum rather than raised by it, so the result is the same however many lives
    // were left.
    PlayerData().lives = LiveController().LiveMax();
    PlayerData().AddGold(-price, "addlives");
    FinishRefill();
}

void PopupOutOfLive::OnAddItemAds() {
    // The popup may be gone by the time the video ends. The life is granted either way; the
    // reference is tested only for the closing steps.
    AdsController().ShowRewardAds([popup = Ref<PopupOutOfLive>(this)] {
        Report(Choice::Ad);
        Services().PushEvent(TrackingEvent::reward_ads_general{"lives"});
        ++PlayerData().lives;
        if (popup) popup->FinishRefill();
    });
}

void PopupOutOfLive::OpenShop() {
    PopupShop& shop = UI().popups->PopupShop();
    shop.Show();
    shop.LastPopup = this;
}

// Expects the new count to be in the player's record already, because the save is raised first.
void PopupOutOfLive::FinishRefill() {
    RaiseEvent(EventList::SAVE_DATA);
    RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
    Level().UpdateButtons();
    UI().popups->PopupStartLevel().UpdateAllButtons();
    Hide();
}

}  // namespace Qelv

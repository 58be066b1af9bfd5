/*
 * Sells one helper or booster and brings the player back to the level. Show(type) picks the kind,
 * and everything after it, from the price to the tracking, is looked up again from m_type. Gold
 * and ads take separate paths that both add the item, refresh the buttons, hide the popup and let
 * the item fly to its button.
 */
#include "modes/goods_sort/offers/popup_buy_more_item.h"

#include "ads/ads_controller.h"
#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "flow/level_start/popup_start_level.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/helpers/helper_kinds.h"
#include "modes/goods_sort/offers/paying.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "shop/storefront/panel_offer.h"
#include "tracking/ad_events.h"
#include "tracking/daily_events.h"
#include "tracking/economy_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

using namespace StuffMode;

void PopupBuyMoreItem::Awake() {
    BasePopup::Awake();
    SetEvent(btnGoldPanel, [this] { OpenShopFrom(*this, true); });
    SetEvent(btnAddItemGold, [this] { PayWithGold(); });
    SetEvent(btnAddItemAds, [this] { AdsController().ShowRewardAds([this] { OnAdWatched(); }); });
}

void PopupBuyMoreItem::Show(HelperType type) {
    m_type = KindOf(type).type;
    Show();
}

void PopupBuyMoreItem::Show() {
    // Without an argument this offers the kind that was chosen last, because m_type outlives Hide.
    const HelperItemInfo& item = Config().helperItemConfig->RequireHelperItem(m_type);
    BasePopup::Show();
    panelOffer->Load();
    StuffMode::Board().OnPauseGame(true);
    textItemName->text = item.name;
    textItemDescription->text = item.description;
    textItemPrice->text = std::to_string(item.GoldPrice());
    imageItem->sprite = item.icon;
    UpdateGold();
    OrderPayButtons(btnAddItemGold, btnAddItemAds);
}

void PopupBuyMoreItem::Hide() {
    BasePopup::Hide();
    panelOffer->HideAllOffer();
    StuffMode::Board().OnPauseGame(false);
}

void PopupBuyMoreItem::UpdateGold() {
    textGold->text = std::to_string(PlayerData().gold);
}

void PopupBuyMoreItem::PayWithGold() {
    const HelperKind& kind = KindOf(m_type);
    const int price = Config().helperItemConfig->RequireHelperItem(m_type).GoldPrice();
    // Nothing has been charged or changed yet, so the player can come back from the shop and press
    // again.
    if (!PlayerData().IsEnoughGold(price)) return OpenShopFrom(*this, true);

    PlayerData().AddGold(-price, kind.isBooster ? "booster" : "helper");
    PlayerData().AddItem(1, kind.reward, "ingame");
    UpdateGold();
    UpdateOwnersButtons();
    // Hiding resumes the board before the item flies across the game screen.
    Hide();

    const float progress = StuffMode::Board().CompletePercentage();
    if (kind.isBooster) {
        // The gold sent is what is left after the payment: 1000 less a price of 300 is reported as
        // 700.
        Services().PushEvent(TrackingEvent::GoldBooster{kind.code, progress, PlayerData().gold});
    } else {
        Services().PushEvent(TrackingEvent::GoldHelper{kind.code, progress, PlayerData().gold});
    }
    FlyToButton();
}

void PopupBuyMoreItem::OnAdWatched() {
    const HelperKind& kind = KindOf(m_type);
    // A booster's count may be below zero, and adding one to -1 would leave the player with none
    // after a whole ad. Raised to 0 first, it ends at 1.
    if (kind.isBooster) kind.Owned() = std::max(kind.Owned(), 0);
    PlayerData().AddItem(1, kind.reward, "ingame", true);
    UpdateOwnersButtons();
    PlayerData().AddLevelTrackingDataAuto(m_type, PlayerSecret::AddType::getHelperByRA);
    ReportAd();
    Hide();
    FlyToButton();
}

void PopupBuyMoreItem::ReportAd() const {
    const HelperKind& kind = KindOf(m_type);
    // BlindMode counts as the daily challenge here. In it the general ad event below says
    // "dailychallenge" in place of the booster's or helper's own position.
    const bool isDaily = Game().gameMode == GameMode::BlindMode;
    if (Game().gameMode == GameMode::Stuff) Services().PushEvent(TrackingEvent::SSM_RewardAdsHelper{m_type});
    if (isDaily) {
        Services().PushEvent(TrackingEvent::DailyChallangeRAHelper{ChosenDay::Current().ChallengeId(), m_type});
        ChosenDay::Current().ReportAd("helper");
    }
    const char* position = kind.isBooster ? "ra_booster" : "add_helper";
    Services().PushEvent(TrackingEvent::reward_ads_general{isDaily ? "dailychallenge" : position});
    if (!kind.isBooster) return;
    // OnAdWatched adds the item before it reports, so these counts are those after the reward.
    const PlayerSecret& player = PlayerData();
    Services().PushEvent(TrackingEvent::RABooster{kind.code, player.numBoosterX2GoldStuff,
                                                  player.numBoosterAddTimeStuff, player.numBoosterSuperWand});
}

void PopupBuyMoreItem::UpdateOwnersButtons() {
    // Both screens have buttons that depend on the owned counts, and the popup doesn't track which
    // of them it was opened from.
    UI().ScreenInGameStuffMode().UpdateAllButtons();
    UI().popups->PopupStartLevel().UpdateAllButtons();
}

void PopupBuyMoreItem::FlyToButton() {
    const HelperKind& kind = KindOf(m_type);
    // The flight ends on the in-game screen, so boosters go without it.
    if (!kind.isBooster) UI().ScreenInGameStuffMode().PlayEatItemFakeEffect(kind.reward, 1);
}

}  // namespace Qelv

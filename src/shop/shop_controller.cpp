/*
 * Queues the day's offers, and turns game events into gold and flying rewards. CheckShowPopupOffer
 * opens the day first, since the list of what was already shown decides what is due; then it
 * queues the best offer and the no-ads popup, refreshes the home buttons and raises a save.
 * OnEventRaise is a separate path: some events add gold, while the FAKE_EFFECT ones and
 * EFFECT_CLAIM_ITEM only animate and grant nothing. Code that knows just IShopDoors opens the shop
 * through this controller.
 */
#include "shop/shop_controller.h"

#include "core/core.h"
#include "engine/canvas/layout.h"
#include "flow/home/panel_home.h"
#include "flow/home/screen_decoration.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/offers/button_iap_home.h"
#include "shop/offers/offer_popups.h"
#include "shop/storefront/popup_shop.h"
#include "tracking/shop_events.h"
#include "ui/framework/sorting.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace Play = EventList::GamePlay;

bool IsDueToday(const InappProduct& product) {
    return CanShowInPopup(product) &&
           std::ranges::count(OrEmpty(Shared::PlayerData().IAPPopupShowToday), product.inappID) == 0;
}

/// Senders may name a node by one of its components.
Ref<Node> NodeIn(const EventValue& slot) {
    if (const auto component = slot.AsRef<Component>()) return component->node();
    return slot.AsRef<Node>();
}

/// The pictures and texts of a node and of all that shows below it, without their behaviour.
Node& CopyLook(const Node& source, Node& parent) {
    Node& copy =
        parent.AddChild(source.name).SetAnchors(source.AnchorMin(), source.AnchorMax()).SetPivot(source.Pivot());
    copy.SetSizeDelta(source.SizeDelta()).SetAnchoredPosition(source.AnchoredPosition());
    copy.SetLocalScale(source.LocalScale()).SetLocalRotation(source.LocalRotation());
    if (const auto* image = source.Find<Image>(); image && image->sprite) {
        copy.Add<Image>(image->sprite, image->color).preserveAspect = image->preserveAspect;
    }
    if (const auto* text = source.Find<Text>()) copy.Add<Text>(text->text, text->style, text->color);
    for (const Node& child : source.Children()) {
        // Hidden children are left out with all below them; the top node is copied even if hidden.
        if (child.ActiveSelf()) CopyLook(child, copy);
    }
    return copy;
}

}  // namespace

void ShopController::BehaviourStart() {
    UI().popups->PopupShop().Init();
}

// --- The offers of the day

void ShopController::CheckShowPopupOffer() {
    BeginDay();
    // Right after a purchase its result popup is showing, so no offer is queued then; the home
    // buttons are still refreshed.
    if (!Game().isDisableIAPShopPopup && !UI().IsShowing<PopupPurchased>()) {
        QueueOffer();
        QueueNoAds();
    }
    RefreshHomeButtons();
    if (PlayerData().timeShow5Intern > 4) PlayerData().timeShow5Intern = 0;
    RaiseEvent(EventList::SAVE_DATA);
}

void ShopController::BeginDay() {
    auto& loginDays = OrCreate(PlayerData().loginDays);
    auto& shown = OrCreate(PlayerData().IAPPopupShowToday);
    const auto isToday = [](std::int64_t ticks) { return DateTime::Clamped(ticks).Date() == Time::Today(); };
    // Calendar dates are compared, not hours: logins at 23:50 and 00:10 make two days. The whole
    // list is searched, so a clock set back to a day already listed doesn't clear the shown offers
    // again.
    if (std::ranges::any_of(loginDays, isToday)) return;
    Log::Warning("NEW DAY LOGIN");
    loginDays.push_back(Time::Now().Ticks());
    shown.clear();
}

void ShopController::QueueOffer() {
    auto offers = Config().shopConfig().OffersAndDynamics();
    std::erase_if(offers, std::not_fn(IsDueToday));
    if (offers.empty()) return;
    // On equal priority the one that comes first in the list wins.
    const InappProduct& offer = *std::ranges::max_element(offers, {}, &InappProduct::priority);

    PlayerSecret& player = PlayerData();
    Popups& popups = UI().popups;
    auto& shown = OrCreate(player.IAPPopupShowToday);
    // Marked when queued, not when seen, so a second check today won't queue it again.
    shown.push_back(offer.inappID);
    if (Game().isHaveDailyBundles && IsDailyBundle(offer.inappID)) {
        if (!player.DailyBundlesIDS) player.DailyBundlesInit();
        // One popup stands for the daily bundles together, so they all count as shown; otherwise
        // the next check could queue it again for another bundle.
        for (const std::string_view id : PlayerSecret::DAILY_BUNDLES) shown.emplace_back(id);
        popups.PopupStack().AddPopup(popups.PopupDailyBundles());
    } else {
        popups.PopupStack().AddPopup({.popup = popups.PopupIAPOffer(), .p1 = offer});
    }
    Log::Error("PopupIAPOffer " + offer.inappID);
    Services().PushEvent(TrackingEvent::OfferPopupShow{offer.inappID, false});
}

void ShopController::QueueNoAds() {
    if (PlayerData().isNoAds || std::ranges::none_of(Config().shopConfig().noAdsPack, IsDueToday)) return;
    Popups& popups = UI().popups;
    popups.PopupStack().AddPopup({.popup = popups.PopupNoAds(), .p1 = std::string("homescreen"), .p2 = false});
}

void ShopController::RefreshHomeButtons() {
    ScreenDecoration& home = UI().ScreenDecoration();
    for (ButtonIAPHome& button : home.BtnsIAPHome()) {
        if (button.isNoAds) {
            button.SetActive(PlayerData().bestLevelStuff >= ScreenDecoration::LEVEL_UNLOCK_NO_ADS &&
                             !PlayerData().isNoAds);
        } else {
            button.CheckShow();
        }
    }
    home.panelHome->ResetAnims();
}

// --- Gold and effects

void ShopController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    // Read on demand, because p0 isn't a number in each event: it is a flag in END_GAME_GET_REWARD
    // and a node in EFFECT_CLAIM_ITEM. Without a number the amount is 0.
    const auto amount = [&] { return param.p0.AsInt().value_or(0); };
    if (gameEvent == Play::END_GAME_GET_REWARD) {
        // With p0 true, a goldReward of 40 pays 80.
        AddGoldWithEffect(Game().goldReward * (param.p0.AsBool().value_or(false) ? 2 : 1), param.p1.AsAction());
    } else if (gameEvent == Play::ADD_GOLD) {
        AddGold(amount());
    } else if (gameEvent == Play::ADD_GOLD_WITH_EFFECT) {
        AddGoldWithEffect(amount(), param.p1.AsAction());
    } else if (gameEvent == Play::FAKE_EFFECT_ADD_GOLD) {
        UI().EffectCoinClaim(amount(), PlayerData().gold, param.p1.AsAction(), NodeIn(param.p2));
    } else if (gameEvent == Play::FAKE_EFFECT_ADD_STAR) {
        FlyStars(amount(), param.p1.AsAction());
    } else if (gameEvent == Play::EFFECT_CLAIM_ITEM) {
        FlyItem(param);
    }
}

void ShopController::AddGold(int gold) {
    PlayerData().AddGold(gold);
    RaiseEvent(EventList::SAVE_DATA);
}

void ShopController::AddGoldWithEffect(int gold, Action onLanded) {
    PlayerData().AddGold(gold);
    UI().EffectCoinClaim(gold, PlayerData().gold, std::move(onLanded));
}

void ShopController::FlyStars(int stars, Action onLanded) {
    const auto* badge = Pool::Find<ILeaderboardBadge>();
    if (stars > 0) UI().EffectStarClaim(stars, badge ? badge->Trophies() : stars, std::move(onLanded));
}

// p0 and p1 have to name nodes; p2, the final scale, may be missing. The source stays in place and
// a copy flies.
void ShopController::FlyItem(const EventParam& param) {
    const Node& source = NodeIn(param.p0);
    const Vec3 from = source.Position(), to = NodeIn(param.p1)->Position();
    // Normalizing a zero vector gives no usable direction, so with source and target in one spot
    // the pull back is left out.
    const Vec3 direction = glm::length(to - from) < 0.00001f ? Vec3{} : glm::normalize(to - from);

    Node& item = CopyLook(source, *source.Parent()).SetLocalScale(0);
    // Keeps a layout on the shared parent from placing the copy or making room for it.
    item.Add<LayoutElement>().ignoreLayout = true;
    item.Add<Canvas>(sorting::kEffects).sortingLayer = sorting::kPopupLayer;

    const Sequence flight(item);
    flight.Append(tween::Scale(item, source.LocalScale() * 1.3f, 0.25f).SetEase(Ease::OutBack));
    // Draws back 0.3 units away from the target while the copy grows to 1.3 times the source's
    // scale.
    flight.Join(tween::Move(item, Vec3(Vec2(from - direction * 0.3f), 0), 0.3f));
    flight.Append(tween::Move(item, to, 0.35f).SetEase(Ease::InQuad));
    if (const Vec3* endScale = param.p2.As<Vec3>())
        flight.Join(tween::Scale(item, *endScale, 0.35f).SetEase(Ease::InQuad));
    // Completion destroys the copy and calls onLanded, so a flight killed halfway would leave the
    // copy behind.
    flight.SurviveKillAll().OnComplete([&item, onLanded = param.p3.AsAction()] {
        item.Destroy();
        Invoke(onLanded);
    });
}

void ShopController::LocateController() {
    BaseController::LocateController();
    Controllers::AddAs<IShopDoors>(this);
}

void ShopController::OpenShop(Ref<BasePopup> returnTo) {
    UI().popups->PopupShop().Show();
    // Set at each opening, so an empty returnTo clears the popup left from the last one.
    UI().popups->PopupShop().LastPopup = returnTo;
}

void ShopController::OpenNoAds(const std::string& position) {
    UI().popups->PopupNoAds().Show(position, true);
}

}  // namespace Qelv

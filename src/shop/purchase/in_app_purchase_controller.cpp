/*
 * Turns the store's answers into goods, records, analytics and popups. PurchaseProductResult takes
 * purchases and restores alike: it gathers what is known in one Result and passes it to
 * ShowFailure, or to Record and Grant, then asks for a save, then runs ReportSuccess and
 * ShowSuccess. That order matters, since the segment check in ShowSuccess reads what Record wrote.
 * The rest hands the catalogue to the store on INIT_IAP_DONE, turns the ads off for owners, and
 * gets prices, either by asking the store until it answers or at once with the catalogue as a
 * fallback.
 */
#include "shop/purchase/in_app_purchase_controller.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "engine/scene/made.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "services/ads/banner_ads_ui.h"
#include "services/hub/services_controller.h"
#include "services/store/iap_store_module.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/purchase/popup_purchased.h"
#include "shop/segments/user_segment_controller.h"
#include "shop/shop_controller.h"
#include "shop/storefront/popup_shop.h"
#include "tracking/contest_events.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

constexpr float kFixedStripHeight = 150;

// Order matters, because a popup can stand over the level's screen: with PopupOutOfSlots open in a
// level, both entries match and "continue" wins over "add_item".
std::string InteractionPosition() {
    // The first that is showing names it.
    constexpr std::pair<std::string_view, const char*> kPositions[] = {
        {"PopupPiggyBank", "other"},        {"PopUpEndlessTreasure", "other"},
        {"PopupOutOfSlots", "continue"},    {"PopupOutOfTime", "continue"},
        {"PopupStartLevel", "add_booster"}, {"ScreenInGameStuffMode", "add_item"},
        {"PopupIAPOffer", "popup"},         {"PopupNoAds", "popup"}};
    for (const auto& [screen, position] : kPositions) {
        if (Shared::UI().IsShowing(screen)) return position;
    }
    return "shop";
}

std::string NoAdsPosition() {
    if (Shared::UI().IsShowing<PopupShop>()) return "shop";
    return Shared::UI().IsShowing<ScreenInGameStuffMode>() ? "maingame" : "homescreen";
}

/// As the analytics number the two; 0 for any other product.
int NoAdsBundleNumber(std::string_view id) {
    return id == ProductId::NoAds ? 1 : id == ProductId::NoAdsSpecial ? 2 : 0;
}

/// Pushes an event whose last fields are the player's gold, helpers and boosters.
template <class Event, class... Leading>
void PushWithInventory(const Leading&... leading) {
    // The leading values and these amounts fill the event by position, so their order has to match
    // its fields. The amounts are those at the moment of the call: before the goods for
    // IapInteract, after them for PurchaseSuccess.
    const PlayerSecret& player = Shared::PlayerData();
    Shared::Services().PushEvent(Event{leading..., player.gold, player.numHintStuff, player.numCleanUpStuff,
                                       player.numFreezeStuff, player.numRocketStuff, player.numBoosterX2GoldStuff,
                                       player.numBoosterAddTimeStuff, player.numBoosterSuperWand});
}

/// A purchase may arrive after the segments were switched off, and their offers are in no other catalogue.
std::optional<InappProduct> FindSoldProduct(const std::string& id) {
    auto product = Shared::Config().shopConfig().FindProduct(id);
    return product ? product : Shared::Config().shopConfigSegment->FindProduct(id);
}

/// A step of the endless treasure sold in the store, which the chain pays, or nothing.
std::optional<InappProduct> FindEndlessPack(const std::string& id) {
    auto* endless = Controllers::Find<Qelv::EndlessTreasureController>();
    return endless ? endless->DataConfig().GetEndlessPack(id) : std::nullopt;
}

// A price of nothing but blanks counts as no price, so callers go on waiting or fall back instead
// of showing an empty label.
std::optional<std::string> StorePriceText(const std::string& id) {
    const auto price = Shared::Services().IAP().GetLocalizePrice(id, true);
    if (!price || price->LocalPriceWithSymbol.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    return price->LocalPriceWithSymbol;
}

}  // namespace

// What is known about one result, gathered before anything is granted. Grant and ShowSuccess both
// branch on endlessPack, and so get the same answer although the chain is paid in between.
struct InAppPurchaseController::Result {
    std::string id;
    bool isRestore;
    /// Nothing when both catalogues lack it.
    std::optional<InappProduct> product;
    platform::StoreProduct storeProduct;
    bool isPiggyBank;
    std::string noAdsPosition;
    std::optional<InappProduct> endlessPack;
};

void InAppPurchaseController::BehaviourAwake() {
    Services().IAP().SetPurchaseCallback(
        WhileAlive(*this, std::bind_front(&InAppPurchaseController::PurchaseProductResult, this)));
}

void InAppPurchaseController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::NONE) Log::Info("event none");
    if (gameEvent == EventList::Service::INIT_IAP_DONE) RegisterCatalogue();
}

void InAppPurchaseController::RegisterCatalogue() {
    std::vector<platform::ProductDefinition> definitions;
    for (const InappProduct& product : Config().shopConfigSegment->allPack()) {
        // A price of 0 or less marks an entry that isn't sold, as in GetProductConfigPrice.
        if (product.price <= 0) continue;
        definitions.push_back(
            {product.inappID, static_cast<platform::ProductType>(product.productType), product.title, product.price});
    }
    Services().IAP().AddProducts(
        definitions, [] { Log::Info("AddProducts Init Done"); },
        [](platform::StoreInitFailure reason) { Log::Info(fmt::format("AddProducts {}", ReasonName(reason))); });
}

// --- Results

void InAppPurchaseController::PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
    Log::Warning(fmt::format("PurchaseProductResult {} , {} , {}", productId, isSuccess, isRestore));
    // A restore reports a failure for every product that the player doesn't own, which is no news.
    if (isRestore && !isSuccess) return;

    const ShopConfig& catalogue = Config().shopConfig();
    const auto product = FindSoldProduct(productId);
    // A no-ads product can be restored again and again. Once its id is in the history the result
    // ends here, so that a repeat brings no second grant, count or popup. Other products aren't
    // stopped.
    if (isRestore && product && product->type == InputType::Noads) {
        auto& history = OrCreate(PlayerData().IAPPackHistory);
        if (std::ranges::count(history, productId) > 0) return;
        history.push_back(productId);
    }
    const platform::StoreProduct* storeProduct = Services().IAP().GetProductById(productId);
    if (!storeProduct) return;

    const Result result{productId,
                        isRestore,
                        product,
                        *storeProduct,
                        productId == catalogue.piggyPack.inappID,
                        NoAdsPosition(),
                        FindEndlessPack(productId)};
    // InteractionPosition has to be asked before ShowSuccess, which closes PopupNoAds and
    // PopupIAPOffer, both of them places it can name.
    PushWithInventory<TrackingEvent::IapInteract>(productId, InteractionPosition(), isSuccess);
    if (result.isPiggyBank) {
        if (isSuccess) ++PlayerData().piggyBankIAPTime;
        Services().PushEvent(TrackingEvent::piggy_bank_purchase{isSuccess});
    }
    if (!isSuccess) return ShowFailure(result);

    // The hold lasts until this function returns, and so covers the offers that ShowSuccess may
    // put in the queue.
    const PopupStack::Hold holdQueue(UI().popups->PopupStack());
    Record(result);
    Grant(result);
    // Raised after both steps, so that the save holds the record and the goods together.
    RaiseEvent(EventList::SAVE_DATA);
    // The goods are the player's now. A fault in a screen must not keep the purchase unconfirmed, to be paid out again.
    Guard("a purchase's result", [&] {
        ReportSuccess(result);
        ShowSuccess(result);
        PushWithInventory<TrackingEvent::PurchaseSuccess>(productId);
    });
    ++PlayerData().purchaseTimes;
}

// IAPPackHistory takes restores too, since ApplyOwnedNoAds looks for owned no-ads packs in it.
// IAPPackHistoryV2 takes fresh purchases alone: TotalInappLastLevels adds up its prices, and a
// restore would count as new spending.
void InAppPurchaseController::Record(const Result& result) {
    PlayerSecret& player = PlayerData();
    ++player.IAPTime;
    OrCreate(player.IAPPackHistory).push_back(result.id);
    auto& history = OrCreate(player.IAPPackHistoryV2);
    if (!result.isRestore) history.push_back({result.product, player.bestLevelStuff, Time::Now().Ticks()});
}

// A pass product gets its unlock first and then goes on to the catalogue's rewards. An endless
// pack ends at its own claim, so it isn't paid a second time from the catalogue. A product in
// neither catalogue gets nothing more.
void InAppPurchaseController::Grant(const Result& result) {
    GrantPass(result);
    if (result.endlessPack) return GrantEndlessPack(result);
    if (!result.product) return;
    Log::Error("Claimed " + result.id);
    ClaimRewards(*result.product, "iap", false, true, result.id);
    // The event pays nothing. It flies coins toward PlayerData().gold, so it has to follow the
    // claim.
    if (const auto gold = GetRewardData(*result.product, RewardType::Gold)) {
        RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, gold->quantity});
    }
    // Read after the claim, so that a change the rewards make to the flag takes effect at once.
    ActiveNoAds(PlayerData().isNoAds);
    if (!result.isRestore)
        Services().PushEvent("iap_com_tarnwick_" + result.id, "", result.product->price, {}, &result.storeProduct);
    if (result.isPiggyBank) PiggyBankController().ResetProcess();
}

/// The pass unlocks its paid track in the purchase's own save; its popup shows the change, in place of a result popup.
void InAppPurchaseController::GrantPass(const Result& result) {
    if (!IsPassProduct(result.id)) return;
    Qelv::MasterPassController& pass = Shared::MasterPassController();
    MasterPassDataSave& save = pass.dataSave();
    // Taken before OnIAPMasterPass, so that the event tells the level at which the player bought.
    const int levelBefore = save.levelMasterPass;
    const bool isPremium = result.id == Config().shopConfig().passGiftPremiumPack.inappID;
    pass.OnIAPMasterPass(isPremium, result.id);
    // The unlock above is for restores as well; the count and the event are for fresh purchases
    // while the pass is on.
    if (result.isRestore || !Game().isHaveMasterPass) return;
    ++save.numIAPTotal;
    save.isPurchase = true;
    Services().PushEvent(TrackingEvent::masterpass_purchase{levelBefore, isPremium, save.numIAPTotal});
}

bool InAppPurchaseController::IsPassProduct(const std::string& id) {
    const ShopConfig& catalogue = Config().shopConfig();
    return id == catalogue.passGiftPack.inappID || id == catalogue.passGiftPremiumPack.inappID;
}

/// The chain pays its own step, in this purchase's save. A late delivery comes as a restore, and is paid the same.
void InAppPurchaseController::GrantEndlessPack(const Result& result) {
    auto& endless = Controllers::Get<Qelv::EndlessTreasureController>();
    endless.ClaimFromPurchase(result.id);
    endless.OnInappDone(*result.endlessPack);
    if (!result.isRestore)
        Services().PushEvent("iap_com_tarnwick_" + result.id, "", result.endlessPack->price, {}, &result.storeProduct);
}

void InAppPurchaseController::ReportSuccess(const Result& result) {
    const int bundle = NoAdsBundleNumber(result.id);
    if (bundle != 0) Services().PushEvent(TrackingEvent::NoAdsPurchase{true, bundle, result.noAdsPosition});
    const std::string reportedId = bundle == 1 ? "no_ads_basic" : bundle == 2 ? "no_ads_pack" : result.id;
    Services().PushEvent(TrackingEvent::IapPurchase{reportedId, result.isRestore});
}

void InAppPurchaseController::ShowSuccess(const Result& result) {
    UIGroup& ui = UI();
    // The piggy bank's coins fly as well, but they alone don't tell the player that the money was taken.
    // The pass's popup and the endless treasure's show their own take.
    const bool isPassShown = IsPassProduct(result.id) && !result.isRestore && Game().isHaveMasterPass;
    // isPassShown repeats the test in GrantPass, so a restored pass, or one bought while
    // isHaveMasterPass is off, still gets this popup. The two tests have to stay in step.
    if (!isPassShown && !result.endlessPack) ui.popups->PopupPurchased().Show(result.id);
    // Comes before the offer and shop checks below, so that they run with the segment's offer
    // already brought up to date.
    UserSegmentController().CheckSegment(result.id);
    // With PopupPurchased showing, this queues no offer and just refreshes the rest.
    ShopController().CheckShowPopupOffer();
    ui.popups->PopupShop().RecheckShowInShop();
    ui.HideIfShowing<PopupNoAds>();
    ui.HideIfShowing<PopupIAPOffer>();

    if (!ui.IsShowing<ScreenInGameStuffMode>()) return;
    Shared::Level().UpdateButtons();
    if (!ui.IsShowing<PopupShop>()) ui.HideIfShowing<PopupBuyMoreItem>();
    ui.PanelHeader().ForceUpdateNoAds();
    // Does nothing when the pass or the endless treasure showed its own popup and PopupPurchased
    // is hidden.
    ui.popups->PopupPurchased().HoldLevel();
}

void InAppPurchaseController::ShowFailure(const Result& result) {
    UI().popups->PopupPurchased().Show(PopupPurchased::kFailed);
    const int bundle = NoAdsBundleNumber(result.id);
    if (bundle != 0) Services().PushEvent(TrackingEvent::NoAdsPurchase{false, bundle, result.noAdsPosition});
}

// --- The removal of ads

void InAppPurchaseController::LocateController() {
    BaseController::LocateController();
    Controllers::AddAs<INoAdsSwitch>(this);
}

void InAppPurchaseController::ActiveNoAds(bool isActive) {
    Services().ActiveNoAds(isActive);
    // Works one way: with isActive false the strips keep the size they have.
    if (!isActive || Game().isHaveNavigation) return;
    for (BannerAdsUI& strip : Made<BannerAdsUI>::All()) {
        strip.SetSize(strip.isFixSize ? kFixedStripHeight : 0);
    }
}

void InAppPurchaseController::ApplyOwnedNoAds() {
    PlayerSecret& player = PlayerData();
    // The flag can only be raised here, so one that is already set stays set when the history has
    // no such pack.
    for (const std::string& id : OrEmpty(player.IAPPackHistory))
        player.isNoAds |= Config().shopConfig().IsNoAdsPack(id);
    ActiveNoAds(player.isNoAds);
}

// --- Prices

void InAppPurchaseController::GetPriceWithSymbol(const std::string& id, Node& target, PriceAction OnDoneEvent) {
    StartRoutine(DoGetPrice(id, target, std::move(OnDoneEvent)));
}

// Takes the id and the callback by value, because the routine outlives the call. The store is
// asked at least once, even for an inactive target. After each wait the target is tested before
// the next try, so a label that is hidden or gone by then gets no late answer.
Routine InAppPurchaseController::DoGetPrice(std::string id, Ref<Node> target, PriceAction OnDoneEvent) {
    do {
        if (const auto price = StorePriceText(id)) co_return OnDoneEvent(*price);
        co_await Seconds(1);
    } while (target && target->ActiveInHierarchy());
}

void InAppPurchaseController::ShowPrice(const std::string& id, Text& label) {
    label.text = "Loading...";
    // The plain reference to the label relies on DoGetPrice stopping once the label's node is
    // gone. A label hidden while loading needs a new ShowPrice when it returns.
    GetPriceWithSymbol(id, label.node(), [&label](const std::string& price) { label.text = price; });
}

// Asks once and doesn't wait. A catalogue price of 4.99 reads "4.99$".
std::string InAppPurchaseController::GetPriceWithSymbol(const std::string& id) {
    if (const auto price = StorePriceText(id)) return *price;
    Log::Error("The store has no price for " + id);
    const auto product = Config().shopConfig().FindProduct(id);
    return product ? fmt::format("{}$", product->price) : "Error!Connect Internet and Retry";
}

double InAppPurchaseController::GetPrice(const std::string& id) {
    try {
        // A throw from the store module ends in the catalogue's price, or in 0 for an id that
        // shopConfig() lacks.
        return Services().IAP().GetProductPrice(id);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        const auto product = Config().shopConfig().FindProduct(id);
        return product ? product->price : 0;
    }
}

float InAppPurchaseController::GetProductConfigPrice(const std::string& id) {
    const auto product = Config().shopConfigSegment->FindProduct(id);
    return product ? std::max(product->price, 0.0f) : 0;
}

}  // namespace Qelv

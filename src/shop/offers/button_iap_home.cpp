/*
 * Decides whether an offer button shows, how it is dressed and what a tap opens. CheckShow takes
 * the product from FirstShowable and hands it to Dress for the plate and the skin. OnClick looks
 * the product up again, so a tap follows the rules of that moment and not those of the last
 * CheckShow. The daily bundles button keeps its fixed plate text and runs a countdown in Update.
 */
#include "shop/offers/button_iap_home.h"

#include "core/core.h"
#include "engine/animation/clip_player.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/offers/offer_popups.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr const char* kDailyBundlesText = "Daily Bundles";
constexpr int kDailyBundlesLevel = 6;

void OpenOffer(const std::optional<InappProduct>& product) {
    if (!product) return;
    PopupIAPOffer& popup = Shared::UI().popups->PopupIAPOffer();
    popup.Init(*product);
    popup.Show();
    Shared::Services().PushEvent(TrackingEvent::OfferPopupShow{product->inappID, true});
}

}  // namespace

void ButtonIAPHomeExtra::Setup(const std::string& text, bool type) {
    // A text of nothing but blanks, tabs or line breaks counts as empty.
    node().SetActive(text.find_first_not_of(" \t\r\n") != text.npos);
    m_txtExtraText->text = text;
    m_imgBG->sprite = type ? m_sprType2 : m_sprType1;
}

void ButtonIAPHome::Start() {
    node().Get<Button>().onClick.Add(*this, [this] { OnClick(); });
}

std::optional<InappProduct> ButtonIAPHome::FirstShowable() const {
    for (const std::string& id : ids) {
        auto product = Config().shopConfig().FindProduct(id);
        if (product && CanShowInPopup(*product)) return product;
    }
    return std::nullopt;
}

void ButtonIAPHome::CheckShow() {
    const bool hasBundles = Game().isHaveDailyBundles;
    if (isDailyBundlesShow) m_panelExtraText->Setup(kDailyBundlesText, true);
    const auto product = FirstShowable();
    // Without a product only the daily bundles button can still show, and then it is left
    // undressed.
    if (!product)
        return SetActive(isDailyBundlesShow && hasBundles && PlayerData().bestLevelStuff >= kDailyBundlesLevel);

    // With daily bundles the isDailyBundlesHide button gives way, without them the
    // isDailyBundlesShow one does. A button with neither flag shows in both cases.
    SetActive(hasBundles ? !isDailyBundlesHide : !isDailyBundlesShow);
    Dress(*product);
}

void ButtonIAPHome::Dress(const InappProduct& product) {
    if (!isDailyBundlesShow) m_panelExtraText->Setup(product.homeText, product.type == InputType::Dynamic);
    if (!animCustom) return;
    // A skin is named after the offer's tier: "superpay_high" wears "high".
    const std::string skin = product.inappID.substr(product.inappID.rfind('_') + 1);
    // An id without an underscore is looked up whole, as npos + 1 wraps to 0. An unknown skin
    // leaves the current one on.
    if (animCustom->skins.contains(skin)) animCustom->SetSkin(skin);
    animCustom->Play("animation");
}

void ButtonIAPHome::Update() {
    if (isDailyBundlesShow && m_textTime) PopupDailyBundles::GetEndTime(m_textTime->text);
}

void ButtonIAPHome::OnClick() {
    if (isDailyBundlesShow && Game().isHaveDailyBundles) {
        PopupDailyBundles& popup = UI().popups->PopupDailyBundles();
        if (popup.LoadBundles()) popup.Show();
    } else if (ids.size() == 1) {
        // A single id opens without the CanShowInPopup test that FirstShowable applies.
        OpenOffer(Config().shopConfig().FindProduct(ids.front()));
    } else if (isNoAds) {
        // Reached only with a number of ids other than one, since the size test comes first.
        UI().popups->PopupNoAds().Show("homescreen", true);
    } else {
        OpenOffer(FirstShowable());
    }
}

}  // namespace Qelv

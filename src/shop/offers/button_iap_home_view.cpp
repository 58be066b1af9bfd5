/*
 * Builds the six offer buttons of the home screen and sets the ids and flags that ButtonIAPHome
 * acts on. AddIcon makes what they share: a hidden icon, its plate and the button component.
 * AddOfferButtons then adds what sets some of them apart, such as a mode flag, a countdown label
 * or a jewel with skins.
 */
#include "engine/animation/clip_player.h"
#include "shop/offers/button_iap_home.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

struct OfferIcon {
    kit::Widget<kit::SideIconParts> view;
    ButtonIAPHome& button;
};

OfferIcon AddIcon(const kit::Box& column, std::string name, const theme::Colour& colour, std::string_view picture,
                  std::vector<std::string> ids) {
    // "No Ads" is only a starting text, which CheckShow replaces through the plate's Setup.
    const auto view = column.SideIcon(std::move(name), colour, picture, "No Ads").Hidden();
    // The plate is a component of the caption itself, because Setup switches off the node that it
    // sits on.
    auto& plate = view.caption.Add<ButtonIAPHomeExtra>();
    plate.m_imgBG = view.caption;
    plate.m_txtExtraText = view.label;
    plate.m_sprType1 = Sprite("pill");
    plate.m_sprType2 = Sprite("pill_gold");

    auto& button = view.Add<ButtonIAPHome>();
    button.ids = std::move(ids);
    button.m_panelExtraText = plate;
    return {view, button};
}

// {"nonpay", "lowpay"} gives nonpay_normal, nonpay_high, nonpay_low, lowpay_normal and so on. The
// order matters, as FirstShowable takes the first id that passes.
std::vector<std::string> TiersOf(std::initializer_list<std::string> segments) {
    std::vector<std::string> ids;
    for (const std::string& segment : segments)
        ids.insert(ids.end(), {segment + "_normal", segment + "_high", segment + "_low"});
    return ids;
}

ClipPlayer& AddJewel(const kit::Box& icon) {
    // The skins and the clip below both refer to the picture by this name.
    icon.Named("jewel");
    auto& player = icon->Parent()->Add<ClipPlayer>();
    // The skin names have to match the id endings from TiersOf, which Dress cuts off to choose
    // one.
    for (const std::string tier : {"normal", "high", "low"})
        player.skins[tier] = {{"jewel", Sprite("offer_icon_" + tier)}};
    // Dress plays the clip by this name. The jewel swells to 1.25 at 0.25 s, dips to 0.95 at 0.5 s
    // and is back at 1 when the clip ends at 0.8 s.
    player.clips["animation"] = {
        0.8f, {{"jewel", Clip::Channel::Scale, Curve{{0, 1}, {0.25f, 1.25f}, {0.5f, 0.95f}, {0.8f, 1}}}}};
    return player;
}

}  // namespace

void AddOfferButtons(NodeArg column) {
    const kit::Box parent(column);
    // Both bundle buttons stand for the same pair. For a given isHaveDailyBundles, CheckShow shows
    // at most one of them.
    const std::vector<std::string> bundles{"basichigh_1", "basiclow_2"};

    AddIcon(parent, "btnOfferNoAds", theme::Yellow, "no_ads", {"no_ads", "no_ads_special"}).button.isNoAds = true;
    AddIcon(parent, "btnOfferStarter", theme::Green, "offer_icon_starter", {"starterpack_1"});
    AddIcon(parent, "btnOfferBundle", theme::Purple, "offer_icon_bundle", bundles).button.isDailyBundlesHide = true;

    const OfferIcon daily = AddIcon(parent, "btnOfferDaily", theme::Purple, "offer_icon_bundle", bundles);
    daily.button.isDailyBundlesShow = true;
    daily.button.m_textTime = daily.view.Label("", theme::Caption.Sized(32)).At(anchor::Bottom, {0, 76});

    AddIcon(parent, "btnOfferSegment", theme::Blue, "gift", TiersOf({"nonpay", "lowpay", "highpay"}))
        .button.isUserSegment = true;
    const OfferIcon super = AddIcon(parent, "btnOfferSuper", theme::Red, "offer_icon_normal", TiersOf({"superpay"}));
    super.button.isUserSegment = true;
    super.button.animCustom = AddJewel(super.view.icon);
}

}  // namespace Qelv

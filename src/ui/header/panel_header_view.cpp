/*
 * Builds the header bar's node tree and binds its parts to the fields of PanelHeader. BuildView
 * sets up the bar itself, then hands each Add function the container to build into. The counters
 * and buttons go into two rows, which close up around hidden parts, while the clock, level and
 * flights are placed by hand. Siblings added later are drawn over earlier ones, so the order of
 * the calls is also the order of depth. Binding searches inactive nodes too, so a part can be
 * hidden first and bound afterwards.
 */
#include "ui/effects/effect_coin_claim.h"
#include "ui/framework/sorting.h"
#include "ui/header/panel_header.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

/// The line on which the counters and buttons are centred, from the top of the screen.
constexpr float kLine = -140;
// At the design's width the lives, gold, trophies, hammers and settings just fit side by side on the home screen.
constexpr float kMargin = 16;
constexpr float kGap = 6;

void AddLives(PanelHeader& header, const kit::Box& row) {
    // Hiding this outer row takes the whole counter out of the layout, so the gold moves up to the
    // left margin.
    const auto panel = row.Row().Named("m_panelLive").Hidden();
    const auto lives = panel.Counter("m_btn_LiveAdd", "heart", "MAX", true, 240);
    header.m_panelLive = panel;
    header.m_btn_LiveAdd = lives;
    header.m_obj_LiveAdd = lives.plus.Hidden();
    header.m_iconLive = lives.icon;
    header.m_txtLiveTime = lives.label;
    header.m_txtLiveNumber = lives.icon.Label("", theme::Number.Sized(52).On(theme::Red)).At(anchor::Centre, {0, 4});
    // Sits on the same spot of the heart as the number, so the two overlap if both have something
    // to show.
    header.m_img_live_inf = lives.icon.Picture("icon_infinity", 66).At(anchor::Centre, {0, 4}).Hidden();
}

void AddGoldAndStars(PanelHeader& header, const kit::Box& row) {
    const auto group = row.Row(kGap).Named("m_PanelRight");
    header.m_PanelRight = group;

    const auto gold = group.Row().Named("goldSpace").Counter("m_btn_gold", "coin", "0", true, 270);
    header.m_PanelGoldObj = gold;
    header.m_btn_gold = gold;
    header.panelGold = gold.Add<CanvasGroup>();
    header.imgCoin = header.m_TransCoinIcon = gold.icon;
    header.txtGold = gold.label;
    header.m_obj_GoldAdd = gold.plus.Hidden();

    const auto stars = group.Counter("m_PanelStar", "trophy", "0", false, 180).Hidden();
    header.m_PanelStar = stars;
    header.panelStar = stars.Add<CanvasGroup>();
    header.m_TransStarIcon = stars.icon;
    header.txtStar = stars.label;
}

void AddLevelAndClock(PanelHeader& header, const kit::Box& bar) {
    constexpr Vec2 kLevelPlace{0, -66};

    const auto clock = bar.Group("timeSpace").Picture("plate_purple", Vec2{340, 132}).Named("m_PanelTimeObj");
    header.m_PanelTimeObj = clock.At(anchor::Top, {0, kLine - 12}).Hidden();
    // Added before the dark ground, the clock and the digits, so that when shown it covers the
    // purple plate but leaves the time on top.
    const auto frost = clock.Picture("plate_blue").Named("m_PanelTimeFreezeObj").Fill().Hidden();
    frost.Picture("helper_freeze", 64).At(anchor::BottomRight, {0, 2});
    header.m_PanelTimeFreezeObj = frost;
    // The digits turn red, green and yellow, which only a dark ground shows well.
    clock.Picture("rounded", Vec2{222, 88}).Tint(theme::Backdrop).At(anchor::Centre, {42, 0});
    header.m_imgTime = clock.Picture("clock", 84).At(anchor::Left, {56, 0});
    // The width of 204 leaves 9 free on either side of the 222 wide ground; the 0 keeps the
    // label's own height.
    header.m_txtTime = clock.Label("", theme::Title.Sized(70)).Size(204, 0).At(anchor::Centre, {42, 0});

    const auto level = bar.Group("levelSpace").Tag("", theme::Yellow).Named("m_PanelLevelObj");
    header.m_PanelLevelObj = level.At(anchor::Top, kLevelPlace).Hidden();
    header.m_txtLevel = level;

    // It rests on the level label for a moment: at the label's size, so that it covers the label and not the clock.
    constexpr float kWheelScale = 0.6f;
    // Built after the level label, because it has to be drawn over it.
    const auto wheel =
        bar.Counter("m_panelLuckyWheel", "wheel_1", "0", false, 260).At(anchor::Top, kLevelPlace).Hidden();
    // Shrinks the drawn width from 260 to 156.
    wheel->SetLocalScale(kWheelScale);
    header.m_panelLuckyWheel = wheel;
    header.txtLuckyWheel = wheel.label;
}

void AddRightEnd(PanelHeader& header, const kit::Box& row) {
    const auto hammers = row.Row().Named("hammerSpace").Counter("m_PanelHammer", "hammer", "0", false, 180).Hidden();
    header.m_PanelHammer = hammers;
    header.m_TransHammerIcon = hammers.icon;
    header.txtHammer = hammers.label;

    const auto avatar = row.IconButton("m_btnAvatar", theme::Yellow, "crown").Hidden();
    header.m_panelAvatar = avatar;
    header.m_btnAvatar = avatar;
    header.m_imgAvatar = avatar.icon;
    header.m_imgAvatarFrame = avatar.icon.Picture("frame_1", 114).Named("m_imgAvatarFrame").Hidden();

    const auto offers = row.Row().Named("m_panelIAP").Hidden();
    header.m_panelIAP = {offers};
    header.m_btnNoAds = offers.IconButton("m_btnNoAds", theme::Yellow, "no_ads");

    const auto settings = row.IconButton("m_btnSetting", theme::Blue, "icon_gear");
    header.m_PanelSetting = settings;
    header.m_btnSetting = settings;
    header.m_imgSetting = settings.icon;
    // As wide as the settings button, so showing it in that button's place keeps the rest of the
    // row from sliding to the edge.
    header.m_panelFakeSpace = row.Space(settings->Size().x).Named("m_panelFakeSpace").Hidden();
}

void AddFlights(PanelHeader& header, const kit::Box& bar) {
    const auto flights = bar.Group("flights");
    // A canvas of its own on the popup layer sorts the flying pieces with the popups instead of
    // with the bar.
    flights.Add<Canvas>(sorting::kEffects).sortingLayer = sorting::kPopupLayer;
    const auto addClaim = [&](std::string name, std::string_view picture) -> Ref<EffectCoinClaim> {
        auto& claim = flights.Group(std::move(name)).Add<EffectCoinClaim>();
        claim.sprEffect = Sprite(picture);
        return claim;
    };
    header.m_EffectCoinClaim = addClaim("m_EffectCoinClaim", "coin");
    header.m_EffectStarClaim = addClaim("m_EffectStarClaim", "trophy");

    const auto booster = flights.Group("m_boosterObject", {360, 360}).Hidden();
    // Added before the picture so that the rays turn behind it.
    booster.Rays(720);
    header.m_boosterObject = booster;
    header.m_boosterView = booster.Picture("", 360);
}

}  // namespace

void BuildView(PanelHeader& header) {
    const kit::Box bar(header);
    bar->SetAnchors(anchor::TopLeft, anchor::TopRight).SetPivot(anchor::Top);
    // The anchors span the parent's width, so a width delta of 0 means exactly as wide as the
    // parent.
    bar->SetSizeDelta({0, theme::HeaderHeight}).SetAnchoredPosition({});

    // The first child, so its tint lies under the rest of the bar.
    const auto shade = bar.Group("m_objBG").Hidden();
    shade.Add<Image>(Sprite(), theme::Paper.WithAlpha(0.12f));
    header.m_objBG = shade;

    // The bottom inset is HeaderHeight - 280, which leaves a strip 280 high at the top. Its middle
    // is 140 below the top edge, which is kLine, and both rows dock to that middle.
    const auto line = bar.Group("line").Fill({.bottom = theme::HeaderHeight + 2 * kLine});
    const auto left = line.Row(kGap).Dock(anchor::Left, {kMargin, 0});
    AddLives(header, left);
    AddGoldAndStars(header, left);
    AddRightEnd(header, line.Row(kGap).Dock(anchor::Right, {-kMargin, 0}));
    AddLevelAndClock(header, bar);
    AddFlights(header, bar);
}

}  // namespace Qelv

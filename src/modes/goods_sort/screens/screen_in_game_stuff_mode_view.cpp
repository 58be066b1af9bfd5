/*
 * Builds the node tree of the in-game screen and stores the parts that the screen drives later in
 * its fields. BuildView creates the root and passes it to one builder after another, from the
 * alarm and the snow to the helper effects. Pieces that appear on demand, such as the tip and the
 * combo banners, start hidden. The clips made here run beside delays that PlayUseHelperUI sets
 * separately, so the two have to be changed together.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/screens/tut_helper_group.h"
#include "modes/helper_bar_view.h"
#include "ui/framework/sorting.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using Channel = Clip::Channel;

/// From the top: the line of the header's counters, and the one under it.
constexpr float kHeaderLine = -140;
constexpr float kComboLine = -326;
constexpr float kMargin = 24;
constexpr float kBarHeight = 440;
constexpr Color kIce = Color::Rgb(0xbfeaff);

void AddStatus(ScreenInGameStuffMode& screen, const kit::Box& parent) {
    // Over the header, whose backing would cover it.
    const auto root = parent.Group("status");
    root.Add<Canvas>(sorting::kHeader + 1);

    constexpr Vec2 kSlot{290, 100};
    // The slot is placed by its centre, so half its width is added to the margin: 24 + 145 = 169
    // leaves 24 free at its left.
    const auto slot = root.Group("m_goldEarnSlot", kSlot).At(anchor::TopLeft, {kMargin + kSlot.x / 2, kHeaderLine});
    screen.m_goldEarnSlot = slot;
    screen.m_goldEarnSlotV3 = root.Group("m_goldEarnSlotV3", kSlot).At(anchor::TopLeft, {130, kComboLine});
    // Scaled to 0.72, the 290 wide slot takes up about 209. Around its centre at 130 it spans
    // roughly 26 to 234, so its left edge stays close to the margin.
    screen.m_goldEarnSlotV3->SetLocalScale(0.72f);

    const auto gold = slot.Counter("objGoldEarn", "coin", "0", false, kSlot.x);
    screen.objGoldEarn = gold;
    screen.imgGoldEarn = gold.icon;
    screen.txtGoldEarn = gold.label;
    screen.txtGoldEarn->style = theme::Number.Sized(60).text;
    screen.sprGoldEarnNormal = Sprite("coin");
    screen.sprGoldEarnx2 = Sprite("booster_gold");

    const auto combo = root.ProgressBar({560, 60}).At(anchor::Top, {0, kComboLine});
    screen.m_imgComboProgress = combo.fill;
    screen.m_txtCombo = combo.label;
    screen.m_objComboAtRest = combo.Label("COMBO", theme::Inked(38).Tinted(theme::Paper.WithAlpha(0.6f)));

    screen.btnSettings = root.IconButton("btnSettings", theme::Blue, "icon_pause")
                             .At(anchor::TopRight, {-kMargin - 66, kComboLine + 30});
}

// Makes each helper's button twice in one row, without a price for v1 and with one for v3. The
// call to the shared AddHelperBar is qualified because the bare name would find this function,
// which hides the other.
void AddHelperBar(ScreenInGameStuffMode& screen, const kit::Box& root) {
    // Only one layout is active at a time, so both share the row and the names.
    const auto row = Qelv::AddHelperBar(root, kBarHeight);
    // Returns the v1 button first, then the v3 one. Both have the same type, so swapping the
    // fields in a `std::tie` below would compile and mix up the layouts.
    const auto add = [&](const std::string& name, HelperType type, const std::string& icon) {
        return std::pair<Ref<ButtonState>, Ref<ButtonState>>{
            AddButtonState(row.node(), name, {.type = type, .icon = icon}),
            AddButtonState(row.node(), name, {.type = type, .icon = icon, .showsPrice = true})};
    };
    std::tie(screen.btnHintv1, screen.btnHintv3) = add("btnHint", HelperType::StuffHint, "helper_hint");
    std::tie(screen.btnFreezev1, screen.btnFreezev3) = add("btnFreeze", HelperType::StuffFreeze, "helper_freeze");
    std::tie(screen.btnCleanUpv1, screen.btnCleanUpv3) = add("btnCleanUp", HelperType::StuffCleanUp, "helper_clean");
    std::tie(screen.btnRocketv1, screen.btnRocketv3) = add("btnRocket", HelperType::StuffRocket, "helper_rocket");
}

void AddAlarm(ScreenInGameStuffMode& screen, const kit::Box& root) {
    // Activating the node is enough to start the pulse, since the clip plays on enable. Its alpha
    // peaks at 0.9 after 0.3 s and ends at the 0.25 it began with, so a repeat joins without a
    // jump.
    const auto alarm = root.Picture("level_alarm").Named("m_imgTimeOut").Fill().Hidden();
    // Lets the picture stretch to the shape of the screen instead of leaving strips uncovered.
    alarm.Get<Image>().preserveAspect = false;
    auto& beat = alarm.Add<ClipPlayer>();
    beat.clips["Beat"] = {1, {{"", Channel::Alpha, {{0, 0.25f}, {0.3f, 0.9f}, {1, 0.25f}}}}};
    beat.playOnEnable = "Beat";
    screen.m_imgTimeOut = alarm;
}

void AddFirstLevelTip(ScreenInGameStuffMode& screen, const kit::Box& root) {
    const auto tip = root.Panel().Named("panelTUT").Size(820, 0).At(anchor::Top, {0, -560}).Hidden();
    const auto set = tip.Row(theme::SmallGap);
    for (int i = 0; i < 3; ++i) set.Picture("apple_1", 130);
    tip.Label("Drag 3 matching goods onto one shelf to clear them!");
    screen.panelTUT = tip;
}

kit::Box AddComboBanner(const kit::Box& root, std::string name, std::string_view picture, std::string gift) {
    const auto banner = root.Column(0).Named(std::move(name)).Size(900, 0).At(anchor::Centre, {0, 120}).Hidden();
    banner.Glow(1700, theme::Backdrop).At(anchor::Centre);
    banner.Showcase(picture, 300);
    banner.Ribbon("Combo x10!", theme::Purple);
    banner.Label(std::move(gift), theme::Title.Tinted(theme::Gold));
    return banner;
}

// The names "body" and "thing" are used by the clips to find their nodes, so a rename here needs
// one there. Moving or scaling the body takes the light and the picture along, while an angle on
// "thing" turns the picture alone.
Ref<ClipPlayer> AddFlourish(const kit::Box& layer, std::string name, std::string_view picture, Color light, Clip clip) {
    const auto figure = layer.Group(std::move(name)).Hidden();
    const auto body = figure.Group("body", Vec2(380));
    body.Glow(820, light);
    body.Rays(760, light);
    body.Picture(picture, 380).Named("thing");
    auto& player = figure.Add<ClipPlayer>();
    player.clips["Use"] = std::move(clip);
    return player;
}

// The clip lengths of 1.5 and 1.6 s equal the delays after which PlayUseHelperUI hides the layer;
// a longer clip would be cut off.
void AddHelperEffects(ScreenInGameStuffMode& screen, const kit::Box& root) {
    // The rocket dips to -90 by 0.65 s and then climbs to 1700 by 1.1 s, so it is already rushing
    // upwards when the board acts at 1 s.
    const Clip launch{1.5f,
                      {{"body", Channel::Scale, {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}, {0.95f, 1}, {1.2f, 0}}},
                       {"body", Channel::Y, {{0.3f, 0}, {0.65f, -90}, {1.1f, 1700}}},
                       {"thing", Channel::Angle, {{0, 0}, {0.3f, 45}, {0.4f, 40}, {0.5f, 50}, {0.6f, 45}}}}};
    // The picture keeps turning through the whole clip, while the body rests until 1 s and then
    // shrinks to nothing on its way up, just as the board acts at 1.6 s.
    const Clip frost{1.6f,
                     {{"body", Channel::Scale, {{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {1, 1}, {1.6f, 0}}},
                      {"body", Channel::Y, {{1, 0}, {1.6f, 1020}}},
                      {"thing", Channel::Angle, {{0, -120}, {0.5f, 0}, {1.6f, 120}}}}};

    // The three figures are hidden as well as their layer, because PlayUseHelperUI activates the
    // layer and then picks one of them.
    const auto layer = root.Group("m_panelUseHelper").Hidden();
    screen.m_panelUseHelper = layer;
    screen.m_helperRocket = AddFlourish(layer, "m_helperRocket", "helper_rocket_big", theme::Gold, launch);
    screen.m_helperFreeze = AddFlourish(layer, "m_helperFreeze", "helper_freeze_big", kIce, frost);
    // Has no clip of its own: SweepBroomIn moves and fades it with tweens, which take 1 s to come
    // in and 0.5 s to fade out.
    screen.m_helperClean = layer.Picture("helper_clean_big", 440).Named("m_helperClean").Hidden();

    screen.panelEatItem = root.Group("panelEatItem").Hidden();
    // PlayEatItemFakeEffect clones this into the panel for each icon and sets the sprite then. The
    // panel itself must hold no other image, or the check for icons still in flight would keep it
    // active.
    screen.templateItemEat = Template("itemEat", [](Node& icon) { icon.SetSize(Vec2(176)).Add<Image>(); });
}

}  // namespace

void BuildView(ScreenInGameStuffMode& screen) {
    const auto root = kit::Screen(screen);
    AddAlarm(screen, root);
    screen.snowEffect = AddFreezeSnow(root);
    AddStatus(screen, root);
    AddHelperBar(screen, root);
    AddFirstLevelTip(screen, root);
    screen.panelCombo10Rocket = AddComboBanner(root, "panelCombo10Rocket", "helper_rocket_big", "Free rocket");
    screen.panelCombo10Hint = AddComboBanner(root, "panelCombo10Hint", "helper_hint_big", "Free wand");
    AddHelperEffects(screen, root);

    // The group's Awake adds handlers to buttons that its BuildView creates, so the view has to be
    // filled before Awake runs.
    screen.tutHelperGroup = root.Group("tutHelperGroup").Add<TutHelperGroup>();
    BuildView(*screen.tutHelperGroup);
}

}  // namespace Qelv

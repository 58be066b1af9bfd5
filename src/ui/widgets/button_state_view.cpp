/*
 * Builds the nodes of a helper button and hands each to the ButtonState that will switch it.
 * AddButtonState makes a hidden root, then the highlight and the face, then calls AddMarks for the
 * count, buy, free and selected marks and AddLock for the cover. The root is shown last, when the
 * references are filled in.
 */
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

/// Where the count and the buy icon sit, from the bottom right corner.
constexpr Vec2 kCorner{-16, 22};

void AddMarks(ButtonState& state, const kit::Box& marks, const ButtonStateLook& look) {
    // The ring, the buy icon, the count and the tick share one corner; ButtonState decides which
    // of them show.
    state.animTransitionCircle = marks.Picture("ring", 84).Tint(theme::Gold).At(anchor::BottomRight, kCorner).Hidden();

    const auto buy = marks.Group("adsGroup", {80, 80}).At(anchor::BottomRight, kCorner).Hidden();
    state.adsGroup = buy;
    state.adsIcon = buy.Picture("", 80);
    state.adsSprite = Sprite("sign_ad");
    // Both helper versions get the same plus sign, so here isHelperV3 doesn't change the picture.
    state.addSprite = state.addSpritev3 = Sprite("sign_plus");

    const auto count = marks.Badge("0").Named("countGroup").At(anchor::BottomRight, kCorner);
    // The badge serves as both the group to hide and the text to write.
    state.countGroup = count;
    state.textCount = count;

    state.freeGroup = marks.Tag("FREE", theme::Green).Named("freeGroup").At(anchor::Bottom, {0, 6}).Hidden();
    const auto tick = marks.Picture("round_green", 88).Named("selectObj").At(anchor::BottomRight, kCorner).Hidden();
    tick.Picture("icon_check", 54).At(anchor::Centre, {0, 3});
    state.selectObj = tick;

    // textGold then stays empty, which makes OnEnable stop before it looks up a price.
    if (!look.showsPrice) return;
    const auto price = marks.Picture("pill", Vec2{look.size - 20, 62}).At(anchor::Top, {0, 2}).Hidden();
    price.Get<Image>().borderScale = 0.68f;
    state.goldUnlockGroup = price.Named("goldUnlockGroup");
    state.textGold = price.IconLabel("coin", "", theme::Value.Sized(34)).label;
}

void AddLock(ButtonState& state, const kit::Box& root, float size) {
    const auto cover = root.Picture("button_grey").Named("lockGroup").Fill().Hidden();
    state.lockGroup = cover;
    // Sizes follow the button: at 200 the lock is 104 wide and 32 off the centre, and the level
    // text is 44 off on the other side.
    state.iconLock = cover.Picture("lock", size * 0.52f).At(anchor::Centre, {0, size * 0.16f});
    state.textLevelUnlock =
        cover.Label("", theme::Caption.On(theme::Grey)).Size(size - 30, 0).At(anchor::Centre, {0, size * -0.22f});
}

}  // namespace

ButtonState& AddButtonState(Node& parent, const std::string& name, const ButtonStateLook& look) {
    const auto root = kit::Box(parent).Group(name + "State", Vec2(look.size)).Hidden();
    auto& state = root.Add<ButtonState>();
    state.type = look.type;

    const auto highlight = root.Group("objHighlight").Hidden();
    highlight.Glow(look.size * 1.9f).Pulsing();
    highlight.Rays(look.size * 1.8f);
    state.objHighlight = highlight;

    const auto face = root.IconButton(name, theme::Yellow, look.icon, look.size);
    // The root takes over the size the face ended up with, which the marks and the cover are then
    // anchored to.
    root.Size(face->Size());
    state.button = face;
    state.btnbackground = face;
    state.sprbackgroundSelect = Sprite("button_green");
    state.sprbackgroundDisSelect = Sprite("button_yellow");
    // ActiveBlock tints the same two pictures that SetInteractable colours, so the later call sets
    // their look.
    state.blockMat = {face, face.icon};
    state.elements = {face, face.icon};

    // A locked button shows no count either.
    const auto marks = root.Group("iconUnlock");
    // SetLock hides this group as a whole, so the marks inside keep their own state and reappear
    // with it, apart from the free mark, which SetLock turns off itself.
    state.iconUnlock = marks;
    AddMarks(state, marks, look);
    AddLock(state, root, look.size);

    // Must stay last: Awake reads the scales of the parts, and OnEnable uses adsIcon without a
    // check.
    root->SetActive(true);
    return state;
}

}  // namespace Qelv

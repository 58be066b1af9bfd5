/*
 * Builds the node tree of ScreenInGame in code and stores the parts that the screen drives later
 * in its Ref fields. BuildView() hands one root box to a helper function for each area, and each
 * of them fills its own fields. Nothing here reacts to presses or reads the player's state: the
 * daily badge, tutorial words, tooltips and tile counts are built hidden, and the screen's own
 * code decides what to reveal.
 */
#include "modes/helper_bar_view.h"
#include "modes/tile_match/screens/helper_tooltip_group.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

/// From the top: the header's line, and the one under it.
constexpr float kTopLine = -150;
// 176 below kTopLine; offsets from a top anchor are negative going down.
constexpr float kButtonLine = -326;
constexpr float kMargin = 24;
// Shared by the bar, the tooltips above it and the tray line, so changing it moves all three
// together: the tray line is 440 + 90 = 530.
constexpr float kBarHeight = 440;
/// The tray's middle, from the bottom of the screen.
constexpr float kTrayLine = kBarHeight + 90;

void AddStatus(ScreenInGame& screen, const kit::Box& root) {
    const auto plate = root.Plate(theme::Blue).Named("levelPlate").Size(420, 120).At(anchor::Top, {0, kTopLine});
    screen.txtLevel = plate.Label("LEVEL 1", theme::Title).Named("txtLevel").Get<Text>();
    // Mirrors btnRestart: the x offset is -24 - 66 = -90 from the right edge here and +90 from the
    // left edge there.
    const auto settings =
        root.IconButton("btnSettings", theme::Blue, "icon_pause").At(anchor::TopRight, {-kMargin - 66, kButtonLine});
    screen.btnSettings = settings;
    screen.iconNotiDailyInBtnSetting = settings.Badge().Hidden();
    screen.btnRestart =
        root.IconButton("btnRestart", theme::Yellow, "icon_replay").At(anchor::TopLeft, {kMargin + 66, kButtonLine});
}

void AddHelpers(ScreenInGame& screen, const kit::Box& root) {
    const auto row = AddHelperBar(root, kBarHeight);
    // The helper type given here sits beside the field it is stored in below;
    // ScreenInGame::StateOf() relies on the same pairing, so both have to change together.
    const auto add = [&](const std::string& name, HelperType type, const std::string& icon) {
        return Ref(AddButtonState(row.node(), name, {.type = type, .icon = icon}));
    };
    screen.btnUndoState = add("btnUndo", HelperType::Undo, "helper_undo");
    screen.btnShuffleState = add("btnShuffle", HelperType::Shuffle, "helper_shuffle");
    screen.btnHintState = add("btnHint", HelperType::Hint, "helper_bulb");
    screen.btnTileReturnState = add("btnTileReturn", HelperType::ReturnTiles, "helper_return");
    // These only point at labels that the button states already own, so the buttons must be made
    // first.
    screen.txtUnlockUndo = screen.btnUndoState->textLevelUnlock;
    screen.txtUnlockShuffle = screen.btnShuffleState->textLevelUnlock;
    screen.txtUnlockHint = screen.btnHintState->textLevelUnlock;
    screen.txtUnlockReturnTile = screen.btnTileReturnState->textLevelUnlock;
}

/// One bubble for each helper, its tail over that helper's place in the bar.
void AddTooltips(ScreenInGame& screen, const kit::Box& root) {
    const auto group = root.Group("HelperTooltipGroup");
    auto& tooltips = group.Add<HelperTooltipGroup>();
    screen.helperTooltipGroup = tooltips;
    const auto dark = group.Group("darkBg").Hidden();
    // Backdrop and bubbles get canvases with sort orders of their own, from the constants in
    // HelperTooltipGroup, which also holds the order for the lifted button. The three have to be
    // kept in step.
    dark.Add<Canvas>(HelperTooltipGroup::kBackdropOrder);
    dark.Backdrop().Tint(theme::Backdrop.WithAlpha(0.78f));
    tooltips.darkBg = dark;
    const auto bubbles = group.Group("bubbles");
    bubbles.Add<Canvas>(HelperTooltipGroup::kBubbleOrder);
    struct Bubble {
        // A pointer to member, so that one loop can fill four different fields of the tooltip
        // group.
        Ref<Node> HelperTooltipGroup::*group;
        const char* name;
        const char* text;
        // Position along the bubble's width as a fraction: 0.16 of 640 is about 102 from its left
        // edge. The values rise in the order in which AddHelpers() adds the buttons.
        float tail;
    };
    constexpr Bubble kBubbles[] = {
        {&HelperTooltipGroup::undoGroup, "undoGroup", "Undo takes your last tile back. This one is free!", 0.16f},
        {&HelperTooltipGroup::shuffleGroup, "shuffleGroup", "Shuffle mixes up the board. This one is free!", 0.38f},
        {&HelperTooltipGroup::hintGroup, "hintGroup", "A hint clears three tiles for you. This one is free!", 0.62f},
        {&HelperTooltipGroup::returnGroup, "returnGroup", "Return lifts three tiles out of the tray. This one is free!",
         0.84f},
    };
    for (const Bubble& each : kBubbles) {
        const auto bubble = bubbles.Tooltip(each.text, 640, {each.tail, 0}).Named(each.name).Hidden();
        // 440 - 30 = 410 from the bottom, so the bubble's anchor lies 30 inside the top of the
        // helper bar.
        bubble.At(anchor::Bottom, {0, kBarHeight - 30});
        tooltips.*each.group = bubble;
    }
}

/// Testers' buttons down the left side, shown with the debug flag.
void AddDebugButtons(ScreenInGame& screen, const kit::Box& root) {
    // 110 is half the buttons' width of 220, added to the margin: 134 from the left edge.
    const auto column = root.Column().Named("debugButtons").At(anchor::Left, {kMargin + 110, 200});
    const auto add = [&](const char* name, const theme::Colour& colour, const char* text) {
        return Ref<Button>(column.Button(name, colour, text).Size(220, 120).Get<Button>());
    };
    screen.btnLevelWin = add("btnLevelWin", theme::Green, "Win");
    screen.btnLevelLose = add("btnLevelLose", theme::Red, "Lose");
    screen.btnLevelNext = add("btnLevelNext", theme::Blue, "Next");
    screen.btnLevelBack = add("btnLevelBack", theme::Purple, "Back");
}

void AddTutorialText(ScreenInGame& screen, const kit::Box& root) {
    const auto tip = root.Panel().Named("tutTextParent").Size(860, 0).At(anchor::Top, {0, -500}).Hidden();
    screen.tutText = tip.Label("Tap 3 of the same tiles to clear").Named("tutText").Get<Text>();
    screen.tutTextParent = tip;
}

}  // namespace

void BuildView(ScreenInGame& screen) {
    const auto root = kit::Screen(screen);
    AddStatus(screen, root);
    AddHelpers(screen, root);
    AddTutorialText(screen, root);
    AddDebugButtons(screen, root);
    screen.tileCountText = root.Label("0").Named("tileCountText").Hidden().Get<Text>();
    screen.tileStackCountText = root.Label("0").Named("tileStackCountText").Hidden().Get<Text>();
    AddTooltips(screen, root);
    // An empty 800 by 120 group that draws nothing and only marks the tray's place, 530 from the
    // bottom.
    screen.rectResultGroup = root.Group("rectResultGroup", {800, 120}).At(anchor::Bottom, {0, kTrayLine});
}

}  // namespace Qelv

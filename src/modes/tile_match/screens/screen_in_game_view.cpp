#include "modes/helper_bar_view.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

/// From the top: the header's line, and the one under it.
constexpr float kTopLine = -150;
constexpr float kButtonLine = -326;
constexpr float kMargin = 24;
constexpr float kBarHeight = 440;
/// The tray's middle, from the bottom of the screen.
constexpr float kTrayLine = kBarHeight + 90;

void AddStatus(ScreenInGame& screen, const kit::Box& root) {
    const auto plate = root.Plate(theme::Blue).Named("levelPlate").Size(420, 120).At(anchor::Top, {0, kTopLine});
    screen.txtLevel = plate.Label("LEVEL 1", theme::Title).Named("txtLevel").Get<Text>();
    screen.btnSettings =
        root.IconButton("btnSettings", theme::Blue, "icon_pause").At(anchor::TopRight, {-kMargin - 66, kButtonLine});
    screen.btnRestart =
        root.IconButton("btnRestart", theme::Yellow, "icon_replay").At(anchor::TopLeft, {kMargin + 66, kButtonLine});
}

void AddHelpers(ScreenInGame& screen, const kit::Box& root) {
    const auto row = AddHelperBar(root, kBarHeight);
    const auto add = [&](const std::string& name, HelperType type, const std::string& icon) {
        return Ref(AddButtonState(row.node(), name, {.type = type, .icon = icon}));
    };
    screen.btnUndoState = add("btnUndo", HelperType::Undo, "helper_undo");
    screen.btnShuffleState = add("btnShuffle", HelperType::Shuffle, "helper_shuffle");
    screen.btnHintState = add("btnHint", HelperType::Hint, "helper_bulb");
    screen.btnTileReturnState = add("btnTileReturn", HelperType::ReturnTiles, "helper_return");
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
    screen.rectResultGroup = root.Group("rectResultGroup", {800, 120}).At(anchor::Bottom, {0, kTrayLine});
    // Only a glow over the slot: the slot under it takes the tap.
    const auto addSlot = root.Picture("tile_extra_slot_ring", {150, 164}).Named("btnAddSlot").Hidden();
    addSlot.node().Add<kit::Pulse>(0.94f, 1.1f, 1.2f);
    screen.btnAddSlot = addSlot.node();
}

}  // namespace Qelv

/*
 * Builds the balloon level's screen in two parts: title, clock, stage bar and settings button at
 * the top, and the tray, the undo button and the hidden test buttons below. The widgets go into
 * the screen's fields, which the running code then uses. The title and time set here are
 * placeholders until StartLevel writes the real ones.
 */
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "modes/balloon/screens/win_slot.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv::MatchBalloon {
namespace {

constexpr float kMargin = 24;
constexpr float kSlot = 112;
// The tray and tools lines are both measured from the bottom edge. They are 190 apart and the undo
// button is 150 in size, so moving one line means checking the other.
constexpr float kTrayLine = 480;
/// Clear of the banner at its tallest, on a window as short as 3:4, and under the tray.
constexpr float kToolsLine = 290;

WinSlot& AddSlot(const kit::Box& row, std::string name) {
    const auto slot = row.Picture("tile", {kSlot, kSlot}).Named(std::move(name));
    auto& view = slot.Add<WinSlot>();
    // SlotWorldPosition takes the centre of this rect as the slot's place in the world.
    view.mainRect = slot;
    return view;
}

void AddTop(ScreenInGameBalloon& screen, const kit::Box& root) {
    const auto top = root.Column(theme::SmallGap).Dock(anchor::Top, {0, -theme::HeaderHeight - 20});
    screen.txtLevel = top.Ribbon("Special Level 1", theme::Purple, 720);
    const auto clock = top.Plate(theme::Blue).Named("clock").Size(300, 0);
    screen.txtTimer = clock.IconLabel("clock", "00:00", theme::Number).label;
    const auto stage = top.SliderBar({560, 48}, theme::Yellow).Named("sliderStage");
    screen.sliderStage = stage;
    screen.btnSetting = root.IconButton("btnSetting", theme::Blue, "icon_pause")
                            .At(anchor::TopRight, {-kMargin - 66, -theme::HeaderHeight - 90});
}

void AddTray(ScreenInGameBalloon& screen, const kit::Box& root) {
    const auto tray = root.Plate(theme::Purple).Named("groupBalloons").At(anchor::Bottom, {0, kTrayLine});
    screen.groupBalloons = tray;
    const auto row = tray.Row(8);
    // Slots are appended, so building the same screen twice would double the tray.
    for (int i = 0; i < GroupBalloon::kSlots; ++i)
        screen.groupBalloon.emplace_back(AddSlot(row, fmt::format("slot{}", i)));
    // Last in the row but kept out of groupBalloon, so SlotCount leaves it out until
    // AppendSlotAdd.
    screen.slotAdd = AddSlot(row, "slotAdd");
    screen.slotAdd->node().SetActive(false);

    const auto tools = root.Row(48).Named("tools").At(anchor::Bottom, {0, kToolsLine});
    ButtonState& undo =
        AddButtonState(tools.node(), "btnUndo", {.type = HelperType::Undo, .icon = "helper_undo", .size = 150});
    screen.btnUndoState = undo;
    screen.btnUndo = undo.button;
    screen.iconVideoUndo = undo.adsGroup;
    screen.iconUndo = undo.countGroup;
    screen.txtNumberUndo = undo.textCount;

    // For testers; they stay hidden in the game.
    screen.btnLevelWin = root.Button("btnLevelWin", theme::Green, "Win").At(anchor::Left, {200, 0}).Hidden();
    screen.btnLevelLose = root.Button("btnLevelLose", theme::Red, "Lose").At(anchor::Right, {-200, 0}).Hidden();
}

}  // namespace

void BuildView(ScreenInGameBalloon& screen) {
    const auto root = kit::Screen(screen);
    AddTop(screen, root);
    AddTray(screen, root);
}

}  // namespace Qelv::MatchBalloon

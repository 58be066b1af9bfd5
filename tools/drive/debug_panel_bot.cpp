/*
 * Works the debug panel through the driver's taps and keys, finding widgets by name with
 * gui::PlaceOf and pausing so that the panel can follow. Press and Choose first type the label
 * into the search field and then tap the item itself. The panel must be showing before that,
 * through Open or otherwise, because Tap fails on a widget it can't find.
 */
#include "debug_panel_bot.h"

#include "core/cheats/cheat_code.h"
#include "core/cheats/debug_gui.h"
#include "services/reminders/module_controller.h"

namespace Qelv {
namespace {

/// Long enough for what a tap opens to be laid out, and for the next tap not to count as a double one.
constexpr float kPause = 0.4f;

}  // namespace

// Looked up anew on each call, so no reference is kept across a restart of the game.
CheatCode& DebugPanelBot::Panel() {
    return *ModuleController::Instance().cheatCode;
}

// The taps follow one another without a pause, so that they can count as one gesture; only the
// last is followed by kPause.
void DebugPanelBot::TapCorner(int times) {
    while (times-- > 0) m_Driver.TapAt(Screen::ToWindow({1, 1}));
    m_Driver.Wait(kPause);
}

void DebugPanelBot::Open() {
    TapCorner(3);
    // Any other state, such as ShowPasswordInput, counts as a failure.
    if (Panel().showCheatCodeState() != ShowCheatCodeState::ShowCheatCode) Fail("the debug panel did not open");
}

void DebugPanelBot::Tap(const std::string& widget) {
    const std::optional<Vec2> place = gui::PlaceOf(widget);
    if (!place) Fail("no finger can reach " + widget);
    m_Driver.TapAt(*place);
    m_Driver.Wait(kPause);
}

void DebugPanelBot::TypeInto(const std::string& field, const std::string& text) {
    Tap(field);
    // Driver::Type sends the newline as Enter, which ends the entry.
    m_Driver.Type(text + "\n");
    m_Driver.Wait(kPause);
}

void DebugPanelBot::Press(const std::string& label) {
    TypeInto("Search", label);
    Tap(label);
}

void DebugPanelBot::Press(const std::string& label, const std::string& typed) {
    TypeInto("Search", label);
    // The item's own input field goes by its label with "/0" added.
    TypeInto(label + "/0", typed);
    Tap(label);
}

void DebugPanelBot::Choose(const std::string& label, const std::string& option) {
    Press(label);
    const std::vector<std::string> options = Panel().GetCheatCodeParam(label)->dropdownParam.options;
    const auto placeOf = [&](const std::string& text) { return gui::PlaceOf(label + "/" + text); };
    // Each round takes the first option in reach and drags from it by half a screen width, towards
    // larger y if the wanted option stands before it in the list, else towards smaller y. The
    // number of options limits the drags, so an unknown option ends the loop too, and the Tap
    // below then fails.
    for (size_t drags = 0; drags < options.size() && !placeOf(option); ++drags) {
        const auto top = std::ranges::find_if(options, [&](const auto& text) { return placeOf(text).has_value(); });
        if (top == options.end()) break;
        const float direction = std::ranges::find(options, option) < top ? 1 : -1;
        const Vec2 from = *placeOf(*top);
        m_Driver.Drag(from, from + Vec2(0, direction * Screen::Width() / 2));
        m_Driver.Wait(kPause);
    }
    Tap(label + "/" + option);
}

}  // namespace Qelv

/*
 * Draws the code prompt and the item list, once per GUI pass, from the panel's current state.
 * OnGui picks one of the two; widgets write typed text straight into the items and the panel's
 * strings, and a press is only remembered while drawing and carried out afterwards. Each drawing
 * step can change the state, so what follows it has to read the state again.
 */
#include <imgui.h>

#include "core/cheats/cheat_code.h"
#include "core/cheats/debug_gui.h"
#include "engine/input/input.h"

namespace Qelv {
namespace {

constexpr float kPanelOpacity = 0.9f, kPromptOpacity = 0.8f;
constexpr float kPromptWidth = 540, kPromptTop = 120;
constexpr float kOutcomeHeight = 56;

// The colour follows the current label, so an item that relabels itself from ": False" to ": True"
// turns to the "on" colour by itself. The "RESET" prefix takes precedence.
Color ColourOf(const CheatCodeParam& item) {
    if (item.buttonText.starts_with("RESET")) return gui::kDanger;
    return item.buttonText.ends_with(": True") ? gui::kOn : gui::kPlain;
}

/// Fields are named after their item and their place in it: "Set Level/0".
void DrawInputs(CheatCodeParam& item, float width) {
    // At least one share, so an item without fields doesn't divide by zero. With a width of 600
    // and two labelled fields, each share is 300: 150 for the label, 138 for the field and 12 for
    // the gap after it.
    const float each = width / static_cast<float>(std::max<size_t>(item.inputParams.size(), 1));
    int index = 0;
    for (InputParam& input : item.inputParams) {
        const float labelWidth = input.label.empty() ? 0 : each / 2;
        if (labelWidth > 0) {
            gui::Label(input.label + ":", labelWidth);
            ImGui::SameLine(0, 0);
        }
        gui::TextField(fmt::format("{}/{}", item.buttonText, index++), input.value, each - labelWidth - gui::kGap);
        ImGui::SameLine();
    }
}

/// True when it was pressed.
bool DrawItem(CheatCodeParam& item) {
    const float width = gui::WidthLeft() - gui::kGap;
    // Measured at the time of the call, because the widgets drawn before it on the row have used
    // up part of the width.
    const auto rest = [] { return gui::WidthLeft() - gui::kGap; };
    if (item.type == CheatCodeType::ButtonWithDropdown) {
        gui::Label(item.buttonText + ":", width / 2 - gui::kGap);
        ImGui::SameLine();
        return gui::Dropdown(item.buttonText, item.dropdownParam, rest());
    }
    if (item.type == CheatCodeType::ButtonWithInputText) {
        DrawInputs(item, item.inputParams.size() < 2 ? width / 2 : width * 2 / 3);
    }
    return gui::Button(item.buttonText, rest(), ColourOf(item));
}

void CentreNext(float width) {
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - width) / 2);
}

}  // namespace

void CheatCode::OnGui() {
    // The tap that opened it may have begun in this very frame, and must not press what appears under it.
    if (Time::Frame() == m_OpenedFrame) return;
    m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode ? DrawPanel() : DrawPrompt();
    // Drawing may just have closed the panel, so the state is read again here; otherwise the game
    // would still be told that someone is typing.
    Input::SetTyping(*this, m_ShowCheatCodeState != ShowCheatCodeState::Hide && ImGui::GetIO().WantTextInput);
}

void CheatCode::DrawPrompt() {
    bool isDismissed = false;
    gui::Sheet("Prompt", topOffset, kPromptOpacity, [&] {
        ImGui::SetCursorPosY(kPromptTop);
        CentreNext(kPromptWidth);
        // Only on the first frame: asking every frame would keep pulling the focus back to the
        // field.
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        gui::TextField("Code", m_PasswordInputEditString, kPromptWidth, "Code", true);
        CentreNext(kPromptWidth);
        isDismissed = gui::Button("Send", kPromptWidth);
        // Drawn last because it fills whatever is left below the button. The |= keeps a press on
        // "Send".
        isDismissed |= gui::InvisibleButton("Outside");
    });
    // The code is checked on every frame that doesn't dismiss the prompt, so no press is needed to
    // submit it; "Send" and a tap below it both just close the prompt.
    isDismissed ? SetCheatCodeState(ShowCheatCodeState::Hide) : CheckPassword();
}

void CheatCode::DrawPanel() {
    // An action may add and remove items, so it runs only after they have all been drawn.
    Item pressed;
    gui::Sheet("Panel", topOffset, kPanelOpacity, [&] {
        DrawPanelHeader();
        gui::ScrollArea("Items", [&] {
            for (const Item& item : VisibleItems()) {
                // Every dropdown uses the same ImGui id, and labels may coincide, so the item's
                // address tells the rows apart.
                ImGui::PushID(item.get());
                if (DrawItem(*item)) pressed = item;
                ImGui::PopID();
            }
        });
    });
    // This shared pointer keeps the item alive even if its own action removes it from the list.
    if (pressed) Press(*pressed);
}

void CheatCode::DrawPanelHeader() {
    if (gui::Button("Close", gui::kCloseWidth, gui::kDanger)) SetCheatCodeState(ShowCheatCodeState::Hide);
    ImGui::SameLine();
    gui::TextField("Search", m_InputSearchString, gui::WidthLeft(), "Search");
    gui::Label(m_Outcome, gui::WidthLeft(), m_WasRefused ? gui::kError : gui::kFaint, kOutcomeHeight);
}

}  // namespace Qelv

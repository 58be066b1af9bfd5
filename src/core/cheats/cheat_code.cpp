/*
 * Keeps the debug panel's list of items and runs the one that is pressed. Items come from the
 * AddCheatCode functions or, for the fields of an object, from a FieldEditor, and Press records
 * how each run ended. Items are shared pointers, so one that is taken off the list while its class
 * is folded away keeps its state. SetCheatCodeState opens and closes the panel, and blocks input
 * to the rest of the game while it is open.
 */
#include "core/cheats/cheat_code.h"

#include "core/cheats/log_viewer.h"
#include "core/cheats/show_fps.h"
#include "core/utils/string_helper.h"
#include "engine/input/input.h"
#include "engine/render/immediate_gui.h"
#include "platform/platform.h"

namespace Qelv {
namespace {

// The slash must follow the class name directly: for "Live", the text "Live/max" matches and
// "LiveOps/max" doesn't.
bool IsFieldOf(const std::string& className, const CheatCode::Item& item) {
    return item->buttonText.starts_with(className + "/");
}

}  // namespace

namespace {

/// Handed from Build to the panel's Awake, which may run inside Build.
CheatCode::OwnTools& PendingTools() {
    return RunLocal<CheatCode::OwnTools>();
}

}  // namespace

CheatCode& CheatCode::Build(Node& parent, OwnTools tools) {
    Node& node = parent.AddChild("CheatCode");
    PendingTools() = tools;
    auto& panel = node.Add<CheatCode>();
    // Both tools are assigned after Add, so an onAwake hook that runs inside Add can't count on
    // them yet.
    panel.reporter = node.AddChild("Reporter").SetActive(false).Add<LogViewer>();
    panel.showFps = node.AddChild("ShowFPS").SetActive(false).Add<ShowFPS>();
    return panel;
}

void CheatCode::Awake() {
    m_HaveInputPassword = platform::Platform::Current().IsDeveloper();
    m_Gui = node().Add<ImmediateGui>([this] { OnGui(); });
    m_Gui->SetEnabled(false);
    // An ad may start under the open panel, and can't be closed until the panel is.
    runsWhileFrozen = m_Gui->runsWhileFrozen = true;
    // Taking the hooks also empties the slot, so they belong to this panel alone. Hooks that
    // weren't given are skipped here and in Start.
    m_OwnTools = std::exchange(PendingTools(), {});
    if (m_OwnTools.onAwake) m_OwnTools.onAwake(*this);
}

void CheatCode::Start() {
    if (m_OwnTools.onStart) m_OwnTools.onStart(*this);
}

void CheatCode::Update() {
    if (Input::WasPointerReleased()) CountRelease(Input::PointerPosition());
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState cheatCodeState) {
    // Hide means closed and any other state means open. The previous state is kept so that going
    // from one open state to another doesn't run the opening steps again.
    const bool wasHidden = std::exchange(m_ShowCheatCodeState, cheatCodeState) == ShowCheatCodeState::Hide;
    const bool isHidden = cheatCodeState == ShowCheatCodeState::Hide;
    m_Gui->SetEnabled(!isHidden);
    Input::SetBlocked(*this, !isHidden);
    // Every change of state, not just closing, ends typing and drops the entered password text and
    // the last outcome.
    Input::SetTyping(*this, false);
    m_PasswordInputEditString.clear();
    m_Outcome.clear();

    onCheatCodeStateChange();
    if (isHidden) {
        onCheatCodeClose();
    } else if (wasHidden) {
        m_OpenedFrame = Time::Frame();
        if (reporter) reporter->node().SetActive(false);
        onCheatCodeOpen();
    }
}

CheatCode::Item CheatCode::AddCheatCode(CheatCodeType cheatCodeType, const std::string& buttonText, Callback onClick) {
    // A new item replaces an earlier one of the same name. The first text is compared too because
    // a button may rename itself: the toggle of AddCheatCodeFromObject does so when pressed, and
    // adding it again must still replace it.
    std::erase_if(m_CheatCodeParamList,
                  [&](const Item& item) { return item->buttonText == buttonText || item->firstText == buttonText; });
    return m_CheatCodeParamList.emplace_back(std::make_shared<CheatCodeParam>(
        CheatCodeParam{cheatCodeType, std::move(onClick), buttonText, {}, {}, buttonText}));
}

CheatCode::Item CheatCode::AddCheatCodeButton(const std::string& buttonText, Callback onClick) {
    return AddCheatCode(CheatCodeType::Button, buttonText, std::move(onClick));
}

CheatCode::Item CheatCode::AddCheatCodeButtonWithInput(const std::string& buttonText, Callback onClick,
                                                       std::vector<InputParam> inputParams) {
    Item item = AddCheatCode(CheatCodeType::ButtonWithInputText, buttonText, std::move(onClick));
    item->inputParams = std::move(inputParams);
    return item;
}

CheatCode::Item CheatCode::AddCheatCodeButtonWithNumber(const std::string& buttonText, Callback onClick,
                                                        double initial) {
    // A float would show the noise in its last digits if it were printed as a double.
    const bool isWhole = initial == std::trunc(initial);
    // The float 0.1 arrives here as 0.10000000149011612, and the cast makes it print as 0.1 again.
    // Whole numbers stay doubles, since a float would turn 16777217 into 16777216.
    const std::string text = isWhole ? fmt::format("{}", initial) : fmt::format("{}", static_cast<float>(initial));
    return AddCheatCodeButtonWithInput(buttonText, std::move(onClick), {{"", text}});
}

CheatCode::Item CheatCode::AddCheatCodeButtonWithDropdown(const std::string& buttonText, Callback onClick,
                                                          std::vector<std::string> options, int defaultValue) {
    Item item = AddCheatCode(CheatCodeType::ButtonWithDropdown, buttonText, std::move(onClick));
    item->dropdownParam = {std::move(options), defaultValue};
    return item;
}

// Looks at the current text alone, so an item that has renamed itself is found under its new name.
// Returns null if there is none.
CheatCodeParam* CheatCode::GetCheatCodeParam(const std::string& buttonText) const {
    const auto found = std::ranges::find(m_CheatCodeParamList, buttonText, &CheatCodeParam::buttonText);
    return found == m_CheatCodeParamList.end() ? nullptr : found->get();
}

void CheatCode::RemoveCheatCodeButtonByName(const std::string& buttonText) {
    std::erase_if(m_CheatCodeParamList, [&](const Item& item) { return item->buttonText == buttonText; });
}

// Ignores case, and an empty search matches every item. The result holds its own pointers, so it
// stays usable if an action changes the list.
std::vector<CheatCode::Item> CheatCode::VisibleItems() const {
    const std::string wanted = StringHelper::ToLower(m_InputSearchString);
    std::vector<Item> items;
    for (const Item& item : m_CheatCodeParamList) {
        if (StringHelper::ToLower(item->buttonText).find(wanted) != std::string::npos) items.push_back(item);
    }
    return items;
}

void CheatCode::AddCheatCodeFromObject(const std::string& className, FieldEditor::Source classObj, Action onChange) {
    // Adding a class again starts afresh: its visible fields, its hidden ones, its toggle and its
    // editor are all replaced.
    std::erase_if(m_CheatCodeParamList, [&](const Item& item) { return IsFieldOf(className, item); });
    dictionaryCheatCodeFromObject.erase(className);
    AddCheatCodeButton(fmt::format("Toggle {} Params", className), [this, className](CheatCodeParam& item) {
        item.buttonText = fmt::format("Toggle {} Params: {}", className, TrueOrFalse(ToggleClassParam(className)));
    });
    FieldEditor editor(className, std::move(classObj), std::move(onChange));
    for (const Item& item : editor.Items()) m_CheatCodeParamList.push_back(item);
    m_FieldEditors.insert_or_assign(className, std::move(editor));
}

// Returns whether the fields are now visible. The hidden list doubles as the flag: with three
// fields, the first call moves all three into it and returns false, and the next puts them back at
// the end of the main list and returns true.
bool CheatCode::ToggleClassParam(const std::string& className) {
    std::vector<Item>& hidden = dictionaryCheatCodeFromObject[className];
    if (!hidden.empty()) {
        for (const Item& item : std::exchange(hidden, {})) m_CheatCodeParamList.push_back(item);
        return true;
    }
    const auto isField = [&](const Item& item) { return IsFieldOf(className, item); };
    std::ranges::copy_if(m_CheatCodeParamList, std::back_inserter(hidden), isField);
    std::erase_if(m_CheatCodeParamList, isField);
    return false;
}

void CheatCode::Press(CheatCodeParam& item) {
    // Failure is assumed beforehand. An exception other than CheatRefusal skips the lines that
    // mark success, so this result then stands.
    m_WasRefused = true;
    m_Outcome = "That failed: see the log";
    Guard("a debug item", [&] {
        try {
            Invoke(item.action, item);
            m_WasRefused = false;
            m_Outcome = "Done: " + item.buttonText;
        } catch (const CheatRefusal& refusal) {
            m_Outcome = refusal.what();
            Log::Error(fmt::format("{}: {}", item.buttonText, m_Outcome));
        }
    });
    // Any item may have changed an edited record, or replaced it.
    for (auto& [className, editor] : m_FieldEditors) editor.Refresh();
}

}  // namespace Qelv

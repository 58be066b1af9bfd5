#pragma once

#include <map>
#include <memory>

#include "core/cheats/cheat_code_param.h"
#include "core/cheats/field_editor.h"
#include "core/engine.h"

namespace engine {
class ImmediateGui;
}
namespace platform {
struct HttpReply;
}

namespace Qelv {

class LogViewer;
class ShowFPS;

enum class ShowCheatCodeState { Hide, ShowPasswordInput, ShowCheatCode };

/// The testers' hidden panel: a searchable list of buttons, inputs and dropdowns, to which any part of the game adds
/// its own. Taps in the screen's corners open it. It ships with the game, so it stays locked until the day's code is
/// typed, unless the device is on the allow-list or the game runs with --developer. It outlives scene loads.
class CheatCode : public Component {
public:
    using Item = std::shared_ptr<CheatCodeParam>;
    using Callback = CheatCodeParam::Callback;
    enum PositionActivate { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

    /// The corners that count for the opening gesture.
    int positionActivate = TopRight | BotLeft;
    /// A share of the screen's height to keep clear at the top, as for a notch.
    float topOffset = 0;
    Signal<> onCheatCodeOpen, onCheatCodeClose, onCheatCodeStateChange;
    Ref<LogViewer> reporter;
    Ref<ShowFPS> showFps;

    /// The panel's own items, which need the services above it: added when it wakes, and when it starts.
    struct OwnTools {
        void (*onAwake)(CheatCode& panel);
        void (*onStart)(CheatCode& panel);
    };
    /// Adds a panel with its log viewer and frame-time overlay.
    static CheatCode& Build(Node& parent, OwnTools tools = {});

    // Each of these replaces any item of the same text and goes to the end of the list.
    Item AddCheatCodeButton(const std::string& buttonText, Callback onClick);
    Item AddCheatCodeButtonWithInput(const std::string& buttonText, Callback onClick,
                                     std::vector<InputParam> inputParams);
    /// With one field that has no label.
    Item AddCheatCodeButtonWithNumber(const std::string& buttonText, Callback onClick, double initial = 0);
    Item AddCheatCodeButtonWithDropdown(const std::string& buttonText, Callback onClick = {},
                                        std::vector<std::string> options = {}, int defaultValue = 0);
    /// Null when there is none.
    CheatCodeParam* GetCheatCodeParam(const std::string& buttonText) const;
    void RemoveCheatCodeButtonByName(const std::string& buttonText);
    /// The items that match the search text.
    std::vector<Item> VisibleItems() const;

    /// Adds an item for each switch, number and text of a record, and a button that hides and shows them all.
    void AddCheatCodeFromObject(const std::string& className, FieldEditor::Source classObj, Action onChange);
    /// True when that has shown them.
    bool ToggleClassParam(const std::string& className);

    ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
    void SetCheatCodeState(ShowCheatCodeState cheatCodeState);
    /// Lasts until the game ends, and is never stored.
    bool IsUnlocked() const { return m_HaveInputPassword; }
    /// The sharing link of the sheet that lists the testers' devices; none is supplied.
    static constexpr const char* IDFA_GOOGLE_SHEET_URL = "";
    /// Fetches the sheet through the spreadsheet proxy and opens the panel if it lists the device. Nothing in the game
    /// starts it, and the proxy request is only made inside the import tool: in the game it logs why not.
    Routine GetIDFAListTask(std::string url);
    /// Opens the panel if the device's advertising id is in the fourth column of the sheet that is on its way.
    Routine GetIDFAListTask(std::shared_ptr<const platform::HttpReply> sheet);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Item AddCheatCode(CheatCodeType cheatCodeType, const std::string& buttonText, Callback onClick);
    void Press(CheatCodeParam& item);

    bool IsInActiveCorner(Vec2 screenPoint) const;
    void CountRelease(Vec2 screenPoint);
    void AskForPassword();
    void GetIDFAList();
    void OpenIfListed(const std::vector<std::string>& advertisingIds);
    void CheckPassword();
    void Unlock();

    void OnGui();
    void DrawPrompt();
    void DrawPanel();
    void DrawPanelHeader();

    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    std::vector<Item> m_CheatCodeParamList;
    std::map<std::string, FieldEditor> m_FieldEditors;
    /// By class name, the field editors' items that are hidden at present.
    std::map<std::string, std::vector<Item>> dictionaryCheatCodeFromObject;
    /// Corner taps in a row.
    int m_TestIndex = 0;
    bool m_HaveInputPassword = false;
    std::string m_PasswordInputEditString, m_InputSearchString;
    /// How the last press went.
    std::string m_Outcome;
    bool m_WasRefused = false;
    Ref<ImmediateGui> m_Gui;
    OwnTools m_OwnTools{};
    std::int64_t m_OpenedFrame = -1;
};

}  // namespace Qelv

#pragma once

#include "engine/scene/type_name.h"
#include "ui/framework/popups.h"

namespace Qelv {

class PanelHeader;
class PanelNavigation;
class ScreenDecoration;
class ScreenInGameStuffMode;
class ScreenLevelLose;
class ScreenLevelWin;
class ScreenLevelWinDailyChallenge;
class ScreenMapSaga;
class ScreenNewEndGame;
class ScreenNewEndGameV2;

/// The name of a class without its namespaces, as `ScreenUI::ClassName` gives it. The class need only be declared.
template <class T>
const std::string& ClassNameOf() {
    static const std::string name = [] {
        std::string pointer = engine::ShortTypeName(typeid(T*));
        pointer.pop_back();
        return pointer;
    }();
    return name;
}

/// The root of the user interface, reached everywhere as UI(). It registers the screens below it, gives the focus to
/// the one shown last, and passes the common requests on to the header.
class UIGroup : public _BaseBehaviour, public IGroup {
public:
    Ref<Canvas> canvas;
    /// Disabling it makes the whole UI deaf to touches.
    Ref<Raycaster> raycast;
    std::vector<Ref<Raycaster>> uiRaycasts;
    Ref<CanvasGroup> canvasGroup;
    /// The parent of flying effects: as large as the canvas, and above the popups.
    Ref<Node> PanelEffect;
    Ref<Node> PanelDebug;
    /// Set by the debug panel once its code has been given. Test keys work only then.
    bool isDebugUnlocked = false;
    Ref<Text> txtDebugUserSegment;
    Ref<Popups> popups;
    /// The parent of the full screens.
    Ref<Node> screens;
    /// The picture behind everything, the boards included.
    Ref<Image> wall;

    void LocateGroup() override;
    void BehaviourStart();
    /// Hands the event to every popup.
    void OnEventRaise(std::string_view gameEvent, const EventParam& param);

    SCREEN_ACCESSOR(ScreenInGameStuffMode)
    SCREEN_ACCESSOR(ScreenLevelWin)
    SCREEN_ACCESSOR(ScreenLevelWinDailyChallenge)
    SCREEN_ACCESSOR(ScreenLevelLose)
    SCREEN_ACCESSOR(ScreenNewEndGame)
    SCREEN_ACCESSOR(ScreenNewEndGameV2)
    SCREEN_ACCESSOR(ScreenMapSaga)
    SCREEN_ACCESSOR(ScreenDecoration)
    Qelv::PanelHeader& PanelHeader();
    Qelv::PanelNavigation& PanelNavigation();

    /// Every screen and popup, hidden ones included, in the order in which they were built.
    const std::vector<Ref<ScreenUI>>& ListScreen();
    const std::vector<Ref<Qelv::PanelHeader>>& ListHeader();

    // By class, which need only be declared: `UI().IsShowing<PopupShop>()`. A class that the scene lacks isn't showing.
    // The class is matched by its name, as a screen's own class name is.
    template <class T>
    bool IsShowing() {
        return IsShowing(ClassNameOf<T>());
    }
    template <class T>
    ScreenUI* FindScreen() {
        return FindScreen(ClassNameOf<T>());
    }
    template <class T>
    void HideIfShowing() {
        HideIfShowing(ClassNameOf<T>());
    }
    // By class name, where the name is data, as in the table of screens for the game's events.
    bool IsShowing(std::string_view className);
    ScreenUI* FindScreen(std::string_view className);
    void HideIfShowing(std::string_view className);

    /// Hides what the screen asks to have hidden, then shows it.
    void ShowScreen(ScreenUI& screen);
    /// At once, and all but the transition.
    void HideAllScreens();
    void HideScreen(ScreenUI& screen, bool isUseEffect);
    int CountScreenShowing();
    /// In the order in which they are drawn.
    std::vector<Ref<ScreenUI>> ListScreenShowing();
    bool IsPauseGame();
    std::vector<Ref<BasePopup>> ListPopupShowing();
    bool IsShowPopups();
    void SetActiveAllRaycasts(bool isActive);
    /// Puts the popups behind the tab bar, or back in front of it.
    void SetBehindNavigation(bool isBehind);

    void EffectCoinClaim(int moneyAdd, int endMoney, Action callback = {}, Ref<Node> customStartPos = {});
    void EffectStarClaim(int moneyAdd, int endMoney, Action callback = {});
    void EffectCoinClaimCustom(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos,
                               Node& customEndPos);
    void UpdateAllGold();
    void UpdateWinStreak();
    /// Gold, stars and hammers.
    void UpdateGold();
    void UpdateStar();
    /// Gold, stars and hammers.
    void SetActiveGroupGold(bool isActive);
    void SetActiveHammer(bool isActive);
    void SetActiveGroupGoldFade(bool isActive, float duration);

private:
    void OnScreenShown(ScreenUI& screen);
    void OnScreenHidden();

    void ListScreensAndHeaders();

    std::vector<Ref<ScreenUI>> m_ListScreen;
    std::vector<Ref<Qelv::PanelHeader>> m_ListHeader;
    Ref<Qelv::PanelNavigation> m_PanelNavigation;
};

}  // namespace Qelv

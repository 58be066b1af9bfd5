#pragma once

#include "core/base_behaviour.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

enum class NaviType { Shop, Home, Leaderboard };

/// One tab of the bar.
struct NavigationButton {
    /// The tab's picture, with the clips "Open" and "Close".
    Ref<ClipPlayer> anim;
    Ref<Text> txtName;
    Ref<Button> btn;
    std::vector<Ref<Image>> imgBG;
    bool m_isSelect = false;
    Sprite m_sprSelect, m_sprUnSelect;
    Vec2 m_pos{};

    void Init(Sprite sprSelect, Sprite sprUnSelect);
    void SetSelect(bool isSelect);
};

/// The tab bar at the bottom of the home screen. Its tabs open full-screen popups that lie behind it, so the bar is
/// also the way back. A tab whose popup the scene lacks stays off the bar.
class PanelNavigation : public _BaseBehaviour {
public:
    static constexpr int SIZE_NAVIGATION = 231;

    Ref<Canvas> m_canvas;
    /// The row that the tabs share.
    Ref<Node> m_tabs;
    NavigationButton m_btnHome, m_btnShop, m_btnLeaderboard, m_btnCollection, m_btnComingSoon;
    Sprite m_sprSelect, m_sprUnSelect;
    Ref<Node> m_panelHomeHint, m_panelLeaderboardHint, m_panelCollectionHint, m_panelComingSonHint;
    Ref<Node> m_panelLeaderboardUnlockHint;
    Ref<Node> m_paneLBlLock, m_panelLBunlock, m_paneCollectionLock, m_panelCollectionunlock;
    Ref<Node> m_objLeaderboardAdd, m_objCollectionNoti;

    void Show();
    void Hide();
    void UpdateNoti();
    void SelectButton(NavigationButton& button);
    void SelectHomeTab() { SelectButton(m_btnHome); }
    /// As if the tab were tapped.
    void ClickShopButton();
    void ShowHintLB();
    /// Starts or stops the count of idle time after which a hint points at the Home tab.
    void StartHomeHint(bool isStart);
    /// Flies a "+" into the Leaderboard tab.
    void PlayAddEffect();
    bool IsTouchOverObject(Node& target) const;

    std::string TWEEN_HINT() const;
    bool isLeaderboardUnlock() const;
    bool isCollectionUnlock() const;

protected:
    void Awake() override;

private:
    void Update() override;
    void UpdateHomeHint();
    void RefreshTabs();
    void OnHomeClick();
    void OnShopClick();
    void OnLeaderboardClick();
    void OnCollectionClick();
    void OpenPage(const std::string& className, bool isNeedShowHeader, bool hideCloseButton);
    void ShowHint(Node& hint);

    Vec3 m_posAddPass{};
    bool isCheckingHint = false;
    float m_tmpChekingHint = 0;
    kit::ShownByTap m_hintShown;
};

void BuildView(PanelNavigation& bar);

}  // namespace Qelv

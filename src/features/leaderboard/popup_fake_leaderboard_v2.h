#pragma once

#include "features/leaderboard/popup_fake_leaderboard.h"

namespace Qelv::FakeLeaderboard {

/// The leaderboard popup while the online boards are on: the backend's best levels and win streaks, for the world or
/// the player's own country. It stays locked below the unlock level and waits for the boards before it shows any.
class PopupFakeLeaderboardV2 : public PopupFakeLeaderboard {
public:
    Ref<Button> m_btnWorld, m_btnlocal;
    /// The row of the two scope toggles.
    Ref<Node> m_panelScopes;
    Ref<PanelFakeLeaderboardAllUser> m_panelAllUserLocal;
    Ref<FakeLeaderboardUserWinstreak> m_panelUserWinStreakLocal;
    Ref<Node> m_panelLoadingPlayfab, m_panelLock;
    /// Laid out again as the content shows.
    std::vector<Ref<Node>> m_panelRefresh;
    Ref<BasePopup> m_PopupFakeLeaderboardUserProfile;
    bool m_isWorld = true;

    static bool isLeaderboardUnlock();

    void Show() override;
    void Hide() override;
    void ShowContent();
    void LoadData() override;
    void SetPopupType(PopupType popupType) override;
    void SetPopupLocal();
    /// Online, a name is asked for in the profile.
    void ShowNameEdit() override;

protected:
    void Awake() override;

private:
    Routine IECheckPlayfab();
    bool IsWaiting() const;
    void HideBoards();
    void SelectScope();
};

void BuildView(PopupFakeLeaderboardV2& popup);

}  // namespace Qelv::FakeLeaderboard

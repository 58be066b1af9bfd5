#pragma once

#include "features/leaderboard/popup_fake_leaderboard.h"

namespace Qelv::FakeLeaderboard {

/// The player's face and name on the boards: twelve avatars and a few frames to pick from, and the name editor.
class PopupFakeLeaderboardUserProfile : public BasePopup {
public:
    Ref<Image> m_imgMyAvatar, m_imgMyFrame;
    Ref<Text> m_txtUserName;
    Ref<Button> m_btnName;
    /// Two tabs over the choices: the avatars or the frames.
    Ref<Button> m_toggleAvatar, m_toggleFrame;
    Ref<Node> m_panelAvatar, m_panelFrame;
    std::vector<Ref<Button>> m_imgAvatar;
    /// Each shows the player's avatar in that frame; the first is none.
    std::vector<Ref<Button>> m_imgFrame;
    Ref<Node> m_panelProfile;
    Ref<PopupFakeLeaderboardUserNameEdit> m_panelName;
    bool m_isShowJustName = false;

    void Show() override;
    void Hide() override;
    /// Opened only to ask for a name, once.
    void ShowName();
    void ShowAvatar(int index);
    void ShowFrame(int index);
    bool IsAvatarToggleOn() const { return m_isAvatarOn; }
    bool isNeedShowLBHint() const { return m_panelName->isNeedShowLBHint(); }

protected:
    void Awake() override;

private:
    void Refresh();
    /// On shows the avatars, off the frames.
    void SetAvatarToggle(bool isOn);
    bool m_isAvatarOn = true;
    void OnNameDone();
};

void BuildView(PopupFakeLeaderboardUserProfile& popup);

}  // namespace Qelv::FakeLeaderboard

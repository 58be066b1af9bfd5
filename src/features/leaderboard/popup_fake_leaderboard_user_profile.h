#pragma once

#include "features/leaderboard/popup_fake_leaderboard.h"

namespace Qelv::FakeLeaderboard {

/// The player's face and name on the boards: twelve avatars to pick from and the name editor.
class PopupFakeLeaderboardUserProfile : public BasePopup {
public:
    Ref<Image> m_imgMyAvatar;
    Ref<Text> m_txtUserName;
    Ref<Button> m_btnName;
    std::vector<Ref<Button>> m_imgAvatar;
    Ref<Node> m_panelProfile;
    Ref<PopupFakeLeaderboardUserNameEdit> m_panelName;
    bool m_isShowJustName = false;

    void Show() override;
    void Hide() override;
    /// Opened only to ask for a name, once.
    void ShowName();
    void ShowAvatar(int index);
    bool isNeedShowLBHint() const { return m_panelName->isNeedShowLBHint(); }

protected:
    void Awake() override;

private:
    void Refresh();
    void OnNameDone();
};

void BuildView(PopupFakeLeaderboardUserProfile& popup);

}  // namespace Qelv::FakeLeaderboard

/*
 * Lets the player choose an avatar, a frame and a name, with the choices kept in the leaderboard's
 * saved data. A tap on a picture updates the view and raises the save event at once, while the
 * header and the backend get the avatar when the popup closes. The name editor is a panel inside
 * the popup that reports back through OnHideEvent. ShowName opens straight on that editor, and
 * m_isShowJustName then makes the end of the naming close the whole popup.
 */
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"

#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "services/backend/playfab_controller.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv::FakeLeaderboard {
namespace {

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

}  // namespace

void PopupFakeLeaderboardUserProfile::Awake() {
    BasePopup::Awake();
    for (int i = 0; i < static_cast<int>(m_imgAvatar.size()); ++i) {
        // The index is captured by value, as it is both the choice's position and the number
        // saved. ShowAvatar only moves the mark, so the large picture is set here; ShowFrame does
        // both.
        m_imgAvatar[static_cast<std::size_t>(i)]->onClick.Add(*this, [this, i] {
            ShowAvatar(i);
            if (auto& row = Controller().dataSave->userData) row->avatar = i;
            m_imgMyAvatar->sprite = Sprite(Controller().AvatarOf(i));
            RaiseEvent(EventList::SAVE_DATA);
        });
    }
    for (int i = 0; i < static_cast<int>(m_imgFrame.size()); ++i) {
        m_imgFrame[static_cast<std::size_t>(i)]->onClick.Add(*this, [this, i] {
            ShowFrame(i);
            Controller().profileSave->frame = i;
            RaiseEvent(EventList::SAVE_DATA);
        });
    }
    SetEvent(m_toggleAvatar, [this] { SetAvatarToggle(true); });
    SetEvent(m_toggleFrame, [this] { SetAvatarToggle(false); });
    // Runs whenever the editor goes away, not only after OK, so OnNameDone has to sort out the
    // cases.
    m_panelName->OnHideEvent = [this] { OnNameDone(); };
    SetEvent(m_btnName, [this] {
        m_panelProfile->SetActive(false);
        m_panelName->node().SetActive(true);
    });
}

void PopupFakeLeaderboardUserProfile::Refresh() {
    const auto& row = Controller().dataSave->userData;
    const int avatar = row ? row->avatar : 0;
    // A saved number beyond the choices marks the last one: with 8 choices, 12 marks index 7.
    ShowAvatar(std::clamp(avatar, 0, static_cast<int>(m_imgAvatar.size()) - 1));
    ShowFrame(Controller().PlayerFrame());
    m_txtUserName->text = row ? row->name : std::string();
    m_imgMyAvatar->sprite = Sprite(Controller().AvatarOf(avatar));
    // The frame choices show the player's own face.
    for (const Ref<Button>& choice : m_imgFrame) {
        if (Node* face = choice->node().FindChild("face")) face->Get<Image>().sprite = m_imgMyAvatar->sprite;
    }
}

void PopupFakeLeaderboardUserProfile::SetAvatarToggle(bool isOn) {
    m_isAvatarOn = isOn;
    m_panelAvatar->SetActive(isOn);
    m_panelFrame->SetActive(!isOn);
    m_toggleAvatar->node().Get<Image>().sprite = Sprite(isOn ? "tab_on" : "tab_off");
    m_toggleFrame->node().Get<Image>().sprite = Sprite(isOn ? "tab_off" : "tab_on");
}

void PopupFakeLeaderboardUserProfile::ShowFrame(int index) {
    for (std::size_t i = 0; i < m_imgFrame.size(); ++i) {
        if (Node* mark = m_imgFrame[i]->node().FindChild("mark")) mark->SetActive(static_cast<int>(i) == index);
    }
    const std::string& frame = Controller().FrameOf(index);
    // An empty frame name means no frame, so the picture is hidden and no sprite is looked up.
    m_imgMyFrame->node().SetActive(!frame.empty());
    if (!frame.empty()) m_imgMyFrame->sprite = Sprite(frame);
}

void PopupFakeLeaderboardUserProfile::Show() {
    BasePopup::Show();
    Refresh();
    // Cleared before the editor is switched off below, because that can run OnNameDone, which
    // would close the popup again if the flag were left over from ShowName.
    m_isShowJustName = false;
    SetAvatarToggle(true);
    m_panelProfile->SetActive(true);
    m_panelName->node().SetActive(false);
}

void PopupFakeLeaderboardUserProfile::ShowName() {
    Show();
    m_panelProfile->SetActive(false);
    m_panelName->node().SetActive(true);
    // Set last, since Show has just cleared it.
    m_isShowJustName = true;
}

void PopupFakeLeaderboardUserProfile::ShowAvatar(int index) {
    for (std::size_t i = 0; i < m_imgAvatar.size(); ++i) {
        if (Node* mark = m_imgAvatar[i]->node().FindChild("mark")) mark->SetActive(static_cast<int>(i) == index);
    }
    Log::Error("Button " + std::to_string(index));
}

void PopupFakeLeaderboardUserProfile::OnNameDone() {
    // The editor also goes away when the popup itself closes, and nothing should be refreshed or
    // closed again then.
    if (!IsShow) return;
    const bool wasFirstNaming = !Controller().dataSave->isEditName || m_panelName->isNeedShowLBHint();
    Refresh();
    m_panelProfile->SetActive(true);
    // When opened from the profile, the player simply returns to it. After ShowName the popup
    // closes, and a first naming is followed by the navigation's hint.
    if (!m_isShowJustName) return;
    OnHideClick();
    if (wasFirstNaming) UI().PanelNavigation().ShowHintLB();
}

void PopupFakeLeaderboardUserProfile::Hide() {
    BasePopup::Hide();
    UI().PanelHeader().LoadAvatar();
    // Sent once on closing: tapping avatars 2, 5 and 3 sends only "3" from here. Without a saved
    // row nothing is sent.
    if (const auto& row = Controller().dataSave->userData)
        PlayfabController::SetPlayerAvatar(std::to_string(row->avatar));
}

}  // namespace Qelv::FakeLeaderboard

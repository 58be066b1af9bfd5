/*
 * Creates the widgets of the profile popup and stores references to them in its public fields. One
 * dialog holds two columns: the profile, with the current face, the name and the tabbed choices,
 * and the name editor, which starts hidden. The avatar grid starts shown and the frame grid
 * hidden, which agrees with the popup's initial m_isAvatarOn.
 */
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {

void BuildView(PopupFakeLeaderboardUserProfile& popup) {
    constexpr int kAvatars = 12;
    constexpr int kFrames = 6;
    constexpr Vec2 kChoice{176, 176};
    const auto dialog = kit::Dialog(popup, "Profile");
    const auto profile = dialog.Column().Named("m_panelProfile");
    popup.m_panelProfile = profile;
    const auto face = profile.Group("face", Vec2{290, 290});
    popup.m_imgMyAvatar = face.Picture("avatar_0", 240);
    popup.m_imgMyFrame = face.Picture("frame_1", 288).Hidden();
    const auto name = profile.Row();
    popup.m_txtUserName = name.Label("Player", theme::Heading.Plain()).Size(520, 90);
    popup.m_btnName = name.IconButton("m_btnName", theme::Blue, "lb_pencil", 120);

    const auto tabs = profile.Row(theme::SmallGap);
    popup.m_toggleAvatar = tabs.Tab("m_toggleAvatar", "avatar_3", "Avatar", {340, 120});
    popup.m_toggleFrame = tabs.Tab("m_toggleFrame", "frame_1", "Frame", {340, 120});
    const auto choices = profile.Inset();
    const auto avatars = choices.Grid({180, 180}, 4, {theme::SmallGap, theme::SmallGap}).Named("m_panelAvatar");
    popup.m_panelAvatar = avatars;
    // A choice's place in m_imgAvatar is the number in its picture's name: index 3 shows avatar_3.
    // Keep the order of the pushes, and add a picture when raising kAvatars.
    for (int i = 0; i < kAvatars; ++i) {
        const auto choice = avatars.Group(fmt::format("m_imgAvatar{}", i), kChoice);
        choice.Picture(fmt::format("avatar_{}", i), 160);
        choice.Picture("icon_tick", 72).Named("mark").At(anchor::BottomRight, {-28, 28}).Hidden();
        popup.m_imgAvatar.push_back(choice.Tappable(fmt::format("m_imgAvatar{}", i)));
    }
    // As tall as the avatars, so that the dialog keeps its size between the tabs.
    const auto frames = choices.Grid({220, 270}, 3, {theme::Gap, theme::SmallGap}).Named("m_panelFrame").Hidden();
    popup.m_panelFrame = frames;
    for (int i = 0; i < kFrames; ++i) {
        const auto choice = frames.Group(fmt::format("m_imgFrame{}", i), Vec2{210, 210});
        choice.Picture("avatar_0", 160).Named("face");
        // Index 0 gets no frame picture, only the face; index 5 draws frame_5 over it.
        if (i > 0) choice.Picture(fmt::format("frame_{}", i), 196);
        choice.Picture("icon_tick", 72).Named("mark").At(anchor::BottomRight, {-18, 18}).Hidden();
        popup.m_imgFrame.push_back(choice.Tappable(fmt::format("m_imgFrame{}", i)));
    }

    const auto edit = dialog.Column().Named("m_panelName").Hidden();
    auto& editor = edit.Add<PopupFakeLeaderboardUserNameEdit>();
    // Fills the column with the same fields and buttons as the leaderboard popup's own name
    // overlay.
    BuildNameEdit(editor, edit);
    popup.m_panelName = editor;
}

}  // namespace Qelv::FakeLeaderboard

#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {

void BuildView(PopupFakeLeaderboardUserProfile& popup) {
    constexpr int kAvatars = 12;
    const auto dialog = kit::Dialog(popup, "Profile");
    const auto profile = dialog.Column().Named("m_panelProfile");
    popup.m_panelProfile = profile;
    popup.m_imgMyAvatar = profile.Picture("avatar_0", 240);
    const auto name = profile.Row();
    popup.m_txtUserName = name.Label("Player", theme::Heading.Plain()).Size(520, 90);
    popup.m_btnName = name.IconButton("m_btnName", theme::Blue, "lb_pencil", 120);
    const auto grid = profile.Inset().Grid({180, 180}, 4, {theme::SmallGap, theme::SmallGap});
    for (int i = 0; i < kAvatars; ++i) {
        const auto choice = grid.Group(fmt::format("m_imgAvatar{}", i), Vec2{176, 176});
        choice.Picture(fmt::format("avatar_{}", i), 160);
        choice.Picture("icon_tick", 72).Named("mark").At(anchor::BottomRight, {-28, 28}).Hidden();
        popup.m_imgAvatar.push_back(choice.Tappable(fmt::format("m_imgAvatar{}", i)));
    }

    const auto edit = dialog.Column().Named("m_panelName").Hidden();
    auto& editor = edit.Add<PopupFakeLeaderboardUserNameEdit>();
    BuildNameEdit(editor, edit);
    popup.m_panelName = editor;
}

}  // namespace Qelv::FakeLeaderboard

/*
 * Runs the home screen icon that opens the leaderboard, counts down the season and plays the cup's
 * arrival after a win. AddLeaderboardHomeButton builds it hidden with its references wired, and
 * CheckState decides when it takes room in the column. UpdateUI refreshes the caption and consumes
 * the record's isShowClaimHome flag, which the win screen's strip raises; FlyCup then plays the
 * flight.
 */
#include "features/leaderboard/leaderboard_home_button.h"

#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {
namespace {

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

bool IsHomeShowing() {
    return Shared::UI().IsShowing<ScreenDecoration>();
}

constexpr const char* kCaption = "Ranks";

/// A season runs for seven days from the moment the player joins it: before that it has no end to count down to.
std::string TimeText(const FakeLeaderboardController& board) {
    if (!board.dataSave->isJoinedTournament) return kCaption;
    return FakeLeaderboardExtenstion::StringRemain(board.EndTime() - Time::Now());
}

}  // namespace

void LeaderboardHomeButton::Awake() {
    Pool::Set<LeaderboardHomeButton>(*this);
    // Taken before FlyCup moves the cup, since each flight starts from this spot and the cup is
    // put back on it at the end.
    m_CupRest = transCup->LocalPosition();
    btnLeaderboard->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        const auto show = [] { Controller().PopupMain().Show(); };
        // With a home screen registered, opening the popup is handed to HideHomeIcons as its
        // callback; without one the popup opens at once.
        if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(show, false);
        show();
    });
}

void LeaderboardHomeButton::CheckState() {
    layoutElement->SetActive(!Game().isHaveNavigation && Controller().IsUnlock());
}

void LeaderboardHomeButton::UpdateUI() {
    try {
        auto& board = Controller();
        if (node().ActiveInHierarchy()) {
            textTime->text = TimeText(board);
        }
        auto& save = *board.dataSave;
        // The flag is left standing while another screen or a popup covers home, so the cup waits
        // for a clear view.
        if (!IsHomeShowing() || !save.isShowClaimHome || UI().IsShowPopups()) return;
        // Lowered before the flight starts: this runs every frame, and a flag still up would start
        // the cup again on the next one.
        save.isShowClaimHome = false;
        if (node().ActiveInHierarchy()) FlyCup();
        if (Game().isHaveNavigation) UI().PanelNavigation().PlayAddEffect();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Leaderboard home button: {}", failure.what()));
        textTime->text.clear();
    }
}

void LeaderboardHomeButton::FlyCup() {
    Node& cup = *transCup;
    tween::KillTarget(cup);
    cup.SetActive(true);
    cup.SetLocalPosition(m_CupRest).SetLocalScale(0.8f);
    Sequence(*this)
        .Append(tween::Scale(cup, 1, 0.35f).SetEase(Ease::OutBack))
        .Append(tween::MoveLocalX(cup, 0, 0.5f).SetEase(Ease::InBack))
        .OnComplete([this] {
            transCup->SetActive(false);
            transCup->SetLocalPosition(m_CupRest).SetLocalScale(1);
            tween::Punch(btnLeaderboard->node(), tween::Property::Scale, Vec3(0.2f), 0.4f);
        });
}

LeaderboardHomeButton& AddLeaderboardHomeButton(NodeArg parent) {
    const auto icon = kit::Box(parent).SideIcon("btnLeaderboard", theme::Purple, "trophy", kCaption);
    const auto cup = icon.Picture("trophy", 120).At(anchor::Centre, {-260, 40}).Hidden();
    auto& button = icon.Hidden().Add<LeaderboardHomeButton>();
    button.btnLeaderboard = icon;
    button.textTime = icon.label;
    button.transCup = cup;
    button.layoutElement = icon;
    return button;
}

}  // namespace Qelv::FakeLeaderboard

/*
 * Draws the home screen's wheel button from the points in the player's record and announces newly
 * earned ones. UpdateUI redraws the whole button, and the wheel's popup calls it too, when it
 * opens, spins and pays. Update waits until the home view is free of popups before it handles new
 * points, then clears and saves their counter so that they aren't handled twice.
 */
#include "features/lucky_wheel/lucky_wheel_home_button.h"

#include "core/core.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

bool LuckyWheelHomeButton::IsUnlock() {
    return Shared::Game().isHaveLuckyWheel && Shared::PlayerData().levelStuff > 0;
}

void LuckyWheelHomeButton::Awake() {
    // Taken before any animation has run, as the sequence moves the label away and every run has
    // to start from here.
    m_posAddPass = m_objEffectAdd->AnchoredPosition();
    button->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        Shared::UI().popups->PopupLuckyWheel().Show();
    });
}

void LuckyWheelHomeButton::UpdateUI() {
    const PlayerSecret& player = PlayerData();
    const int points = player.luckyWheelItemEatCount;
    m_objEffectAdd->SetActive(false);
    m_objBanner->SetActive(!player.luckyWheelIsJoin);
    m_objProgress->SetActive(player.luckyWheelIsJoin);
    // The remainder after whole spins fills the bar. Without the cast this would be a division of
    // whole numbers and give 0 at every count.
    m_imgProgress->fillAmount =
        player.luckyWheelIsJoin ? static_cast<float>(points % PopupLuckyWheel::kSpinCost) / PopupLuckyWheel::kSpinCost
                                : 0;
    m_objNoti->SetActive(!player.luckyWheelIsJoin || points >= PopupLuckyWheel::kSpinCost);
}

void LuckyWheelHomeButton::Update() {
    PlayerSecret* player = Pool::Find<PlayerSecret>();
    if (!player || player->luckyWheelNewEarn <= 0 || !Game().IsHaveLuckyWheelStuff()) return;
    const IHomeScreen* home = Pool::Find<IHomeScreen>();
    if (!home || !home->IsHomeView() || UI().IsShowPopups()) return;
    // Must come before the counter is cleared, because the effect's text is made from it.
    PlayAddEffect();
    player->luckyWheelNewEarn = 0;
    RaiseEvent(EventList::SAVE_DATA);
}

void LuckyWheelHomeButton::PlayAddEffect() {
    m_txtNewEarn->text = fmt::format("+{}", PlayerData().luckyWheelNewEarn);
    m_objEffectAdd->SetActive(true);
    // Ends a run that is still under way, so that two sequences don't move the same label.
    m_Add.Kill();
    m_objEffectAdd->SetAnchoredPosition(m_posAddPass).SetLocalScale(0.8f);
    m_Add = Sequence(*this)
                .Append(tween::Scale(m_objEffectAdd, 1, 0.35f).SetEase(Ease::OutBack))
                .Append(tween::MoveAnchored(m_objEffectAdd, {}, 0.5f).SetEase(Ease::InBack))
                .AppendCallback([this] { m_objEffectAdd->SetActive(false); });
    UpdateUI();
}

LuckyWheelHomeButton& AddLuckyWheelHomeButton(NodeArg parent) {
    const auto icon = kit::Box(parent).Group("luckyWheelHomeButton", {180, 216});
    icon.Picture("disc_purple").Dock(anchor::Top).Picture("wheel_small", 138).At(anchor::Centre, {0, 8});
    const auto bar = icon.ProgressBar({184, 52}, theme::Purple).Dock(anchor::Bottom, {0, 4});
    bar.label.Get<Text>().text = "Spin";
    const auto banner = icon.Tag("NEW", theme::Red).Size(184, 60).Dock(anchor::Bottom).Hidden();
    const auto badge = icon.Badge().At(anchor::TopRight, {-22, -24}).Hidden();
    const auto effect = icon.Label("+0", theme::Number).At(anchor::Centre, {0, -160}).Hidden();
    icon.Tappable("luckyWheelHomeButton");

    // The icon stays hidden while the fields are filled and is shown last. Awake uses both the
    // button and the effect label, so they must be set before it runs.
    auto& button = icon.Hidden().Add<LuckyWheelHomeButton>();
    button.button = icon;
    button.m_imgProgress = bar.fill;
    button.m_objProgress = bar;
    button.m_objBanner = banner;
    button.m_objNoti = badge;
    button.m_objEffectAdd = effect;
    button.m_txtNewEarn = effect;
    icon->SetActive(true);
    return button;
}

}  // namespace Qelv

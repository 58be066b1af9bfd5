/*
 * Runs the controls over a good-sort level: the progress count and bar, and the freeze helper. A
 * click on btnAddTime takes one of two paths: with no helper left it asks for a reward ad that
 * adds one, and while the board is playing it spends one, freezes the board and blocks the button.
 * StopFreezeTime then lifts the snow and the block together. The board is looked up at each use
 * and may be absent.
 */
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/render/particles.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/level_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

constexpr float kBarSeconds = 0.6f;
/// The glow's centre stands this far inside the tip of the fill.
constexpr float kGlowInset = 13;

GoodSortGroup* Board() {
    return Pool::Find<GoodSortGroup>();
}

}  // namespace

void ScreenInGameGoodSort::Show() {
    ScreenUI::Show();
    SetEvent(btnAddTime, [this] { OnClickAddTime(); });
    PanelHeader& header = UI().PanelHeader();
    header.SetSettingAction([] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        Shared::Services().PushEvent(TrackingEvent::ClickBtnSettings{});
        Shared::UI().popups->PopupSettingSmall<BasePopup>().Show();
    });
    header.SetActiveSettingPanel(true);
    header.SetActiveIngame(true, false);
    UI().PanelNavigation().Hide();
    UI().SetActiveGroupGold(false);
    UpdateState();
}

void ScreenInGameGoodSort::OnEnable() {
    if (auto* board = Board()) board->EnableGroup();
}

void ScreenInGameGoodSort::OnDisable() {
    SetSnow(false);
    if (auto* board = Board()) board->DisableGroup();
}

void ScreenInGameGoodSort::UpdateState() {
    if (btnStateAddTime) btnStateAddTime->UpdateState(PlayerData().goodSortAddTime);
}

void ScreenInGameGoodSort::SetActiveBlockAll(bool isBlock) {
    if (btnStateAddTime) btnStateAddTime->ActiveBlock(isBlock);
}

void ScreenInGameGoodSort::SetSnow(bool isActive) {
    for (const auto& snow : snowEffects) {
        if (!snow) continue;
        if (isActive) snow->node().SetActive(true);
        // Switching off drops the rate to 0 but leaves the node active, so flakes already falling
        // aren't cut off with it.
        snow->style.rate = isActive ? kSnowPerSecond : 0;
    }
}

void ScreenInGameGoodSort::StopFreezeTime() {
    SetSnow(false);
    SetActiveBlockAll(false);
}

// The count changes at once; the bar jumps to its place on isInit and otherwise slides there from
// the fill it shows now. For 3 of 12 the fraction is 0.25 and the glow goes to 0.25 * 560 - 13 =
// 127.
void ScreenInGameGoodSort::SetProgress(int completed, int total, bool isInit) {
    textComplete->text = fmt::format("{}/{}", completed, total);
    // A slide still under way from an earlier call would go on writing its own values over the new
    // ones.
    tween::KillTarget(*imgProgress);
    tween::Kill(tween::Id("TWEEN_FILL", *imgProgress));
    tween::KillTarget(*imgProgressGlow);
    // A total of 0 gives an empty bar instead of a division by zero.
    const float fraction = total == 0 ? 0 : static_cast<float>(completed) / static_cast<float>(total);
    const float glowX = fraction * kBarWidth - kGlowInset;
    if (isInit) {
        imgProgress->fillAmount = fraction;
        imgProgressGlow->SetAnchoredPosition({glowX, 0});
        return;
    }
    // The glow goes along only when the bar grows; a fill that falls or stays slides without it.
    if (fraction > imgProgress->fillAmount) {
        imgProgressGlow->SetActive(true);
        tween::MoveAnchoredX(*imgProgressGlow, glowX, kBarSeconds).OnComplete([glow = imgProgressGlow] {
            if (glow) glow->SetActive(false);
        });
    }
    Image& bar = *imgProgress;
    tween::To(
        bar, [&bar] { return bar.fillAmount; }, [&bar](float fill) { bar.fillAmount = fill; }, fraction, kBarSeconds)
        .SetId(tween::Id("TWEEN_FILL", bar));
}

void ScreenInGameGoodSort::OnClickAddTime() {
    PlayerSecret& player = PlayerData();
    if (player.goodSortAddTime <= 0) {
        // The helper is added only when the ad calls back, possibly after this method has
        // returned, so the callback refreshes the button and saves by itself. It doesn't start a
        // freeze: that takes another click.
        AdsController().ShowRewardAds([this] {
            ++PlayerData().goodSortAddTime;
            ChosenDay::Current().ReportAd("helper");
            Shared::Services().PushEvent(TrackingEvent::reward_ads_general{"dailychallenge"});
            UpdateState();
            RaiseEvent(EventList::SAVE_DATA);
        });
    } else if (auto* board = Board(); board && board->GameState == GoodSortGameState::Playing) {
        // Reached only while the board is Playing, so a click at any other moment costs no helper.
        --player.goodSortAddTime;
        board->FreezeTime();
        PlayFreeze();
        SetSnow(true);
        SetActiveBlockAll(true);
        RaiseEvent(EventList::SAVE_DATA);
    }
    UpdateState();
}

void ScreenInGameGoodSort::PlayFreeze() {
    Node& flourish = *freezeTimeAnim;
    // Stops a flourish still playing, whose late shrink would otherwise hide the new one. The new
    // one grows for 0.3 s, stands until 1.1 s, and is switched off after shrinking, at about 1.35
    // s.
    tween::KillTarget(flourish);
    flourish.SetActive(true).SetLocalScale(0.2f);
    tween::Scale(flourish, 1, 0.3f).SetEase(Ease::OutBack);
    tween::Delay(flourish, 1.1f, [anim = freezeTimeAnim] {
        if (anim)
            tween::Scale(*anim, 0, 0.25f).OnComplete([anim] {
                if (anim) anim->SetActive(false);
            });
    });
}

}  // namespace Qelv

/*
 * Shows the result of a balloon level, won or lost, and leads the player on from there. On a win,
 * the gold and a first win's trophy are already credited, so Collect just plays the flying effects
 * and then runs the next step; the doubling ad is the one path that adds more. Next and Map pass
 * through a timed ad, and a transition then brings in the new screen. On a loss, the screen works
 * out the reason, slides in the title and then brings up the retry and map buttons.
 */
#include "modes/balloon/screens/screen_level_win_balloon.h"

#include "ads/ads_controller.h"
#include "core/config/decoration_config.h"
#include "core/core.h"
#include "engine/canvas/layout.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/levels/match_balloon_config.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "services/hub/services_controller.h"
#include "tracking/home_events.h"
#include "tracking/level_events.h"
#include "tracking/side_mode_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
// Tile match's in-level screen, to which a win leads on.
class ScreenInGame;
}  // namespace Qelv

namespace Qelv::MatchBalloon {
namespace {

namespace Events = EventList::GamePlay;

const std::string kLoseAnimId = "ScreenLevelLoseBalloon";

int PlayingLevel() {
    return Pool::Require<PopupPlayBalloon>().BalloonLevel();
}

void Transition(Action step, Action after = {}) {
    Shared::UI().popups->PopupTransition().Show(std::move(step), std::move(after));
}

void AfterInterstitial(Action next) {
    Shared::AdsController().ShowFullAdsWithTime(Shared::Game().timeDelayFullAds, std::move(next));
}

}  // namespace

// --- Won

void ScreenLevelWinBalloon::Awake() {
    SetEvent(btnNext, [this] { OnNext(); });
    // The default and decoration panels have their own map and doubling buttons, bound to the same
    // handlers.
    SetEvent(btnMap, [this] { OnMap(); });
    SetEvent(btnMapDecor, [this] { OnMap(); });
    SetEvent(btnGetX2, [this] { OnGetX2(); });
    SetEvent(btnGetX2Decor, [this] { OnGetX2(); });
    SetEvent(btnDecor, [this] { OnDecor(); });
}

void ScreenLevelWinBalloon::Show() {
    ScreenUI::Show();
    UI().PanelNavigation().Hide();
    m_isX2Paid = false;
    // OnNext hides all six, so they come back here. InitReward and the end of this method then
    // hide those that do not apply, and so have to run after this loop.
    for (Button& button : {btnNext, btnMap, btnGetX2, btnMapDecor, btnGetX2Decor, btnDecor})
        button.node().SetActive(true);
    const bool hasDecoration = Game().isHaveDecoration;
    panelDefault->SetActive(!hasDecoration);
    panelDecor->SetActive(hasDecoration);
    m_numStar = 0;
    starHolder->SetActive(false);
    // The trophy of a first win was credited with the win itself.
    if (Game().isWinBalloonFirstTime && Game().isHaveLeaderboard) {
        m_numStar = 1;
        startTxt->text = fmt::format("x{}", m_numStar);
        starHolder->SetActive(true);
    }
    levelTxt->text = fmt::format("Special Level {}", PlayingLevel());
    RaycastBtns(true);
    InitReward();
    iconNotiDaily->SetActive(Game().isNeedShowDailyNotif());
    iconNotiDailyDecor->SetActive(Game().isNeedShowDailyNotif());
    if (Game().currentLevel == PlayerData().bestLevel) {
        Log::Warning("Win best level");
        PlayerData().bestLevelHaveExtraSlot = false;
    }
    const bool hasHammer = hasDecoration && !Pool::Require<GroupBalloon>().HasWon;
    hammerObj->SetActive(hasHammer);
    // Shows one hammer less than the player owns until the icon lands: with 5 owned the header
    // reads 4, and HandleGetHammerReward refreshes it at the end of the flight.
    if (hasHammer && PlayerData().currentHammer > 0) UI().PanelHeader().UpdateHammer(PlayerData().currentHammer - 1);
    btnDecor->node().SetActive(hasDecoration && Pool::Require<IHomeScreen>().NumCanBuild() > 0 &&
                               PlayerData().sagaMapLevel >= Config().decorationConfig().levelUnlock);
}

void ScreenLevelWinBalloon::InitReward() {
    // An earlier win can leave the holder at full size and the balloon shrunk, so both are set
    // back. Without a reward the holder stays at 0 and the balloon stays in view.
    rewardHolder->SetLocalScale(0);
    balloon->SetLocalScale(1);
    const bool hasReward = Game().isHaveEndGameReward;
    btnGetX2->node().SetActive(hasReward);
    btnGetX2Decor->node().SetActive(hasReward);
    UI().SetActiveGroupGold(hasReward);
    if (!hasReward) return;
    // The balloon waits 0.75 s and shrinks for 0.25 s; at 1 s the reward appears and grows from
    // 0.2 to full size by 1.8 s.
    Sequence(*this)
        .AppendInterval(0.75f)
        .Append(tween::Scale(balloon, 0, 0.25f).SetEase(Ease::InOutQuad))
        .AppendCallback([this] {
            rewardHolder->SetLocalScale(1);
            canvasRewards->alpha = 0;
            tween::Fade(*canvasRewards, 1, 0.8f).SetEase(Ease::OutCubic);
            rewardHolder->SetLocalScale(0.2f);
            tween::Scale(rewardHolder, 1, 0.8f).SetEase(Ease::OutBack);
        });
    coinTxt->text = fmt::format("x{}", Game().goldReward);
    // The gold was credited with the win itself; the header shows it from here on.
    UI().UpdateGold();
}

void ScreenLevelWinBalloon::RaycastBtns(bool isOn) {
    for (Button& button : {btnNext, btnMap, btnGetX2, btnMapDecor, btnGetX2Decor, btnDecor}) {
        button.node().Get<Image>().raycastTarget = isOn;
        button.SetEnabled(isOn);
    }
}

void ScreenLevelWinBalloon::HandleGetHammerReward() {
    if (!hammerObj->ActiveInHierarchy()) return;
    constexpr float kSeconds = 0.55f;
    const Vec3 place = hammerIcon->LocalPosition(), scale = hammerIcon->LocalScale();
    // Both tweens outlive a kill of all tweens, since their ends put the icon back at the place
    // and scale read above. A flight cut short would leave it moved and shrunk for the next win.
    tween::Move(hammerIcon, UI().PanelHeader().HammerIconPos().Position(), kSeconds)
        .SetEase(Ease::InBack)
        .SurviveKillAll()
        .OnComplete([this, place] {
            hammerIcon->SetLocalPosition(place);
            UI().PanelHeader().UpdateHammer();
        });
    tween::Scale(hammerIcon, 0.3f, kSeconds).SetEase(Ease::InBack).SurviveKillAll().OnComplete([this, scale] {
        hammerIcon->SetLocalScale(scale);
    });
}

void ScreenLevelWinBalloon::Collect(int gold, int stars, Action next) {
    // The next step is handed to the gold effect and runs only while this screen is alive.
    RaiseEvent(Events::FAKE_EFFECT_ADD_GOLD, {this, gold, WhileAlive(*this, std::move(next)), coinHolder});
    if (stars > 0) RaiseEvent(Events::FAKE_EFFECT_ADD_STAR, {this, stars});
    HandleGetHammerReward();
}

// The event name is kept as a view until the transition calls back, so its text has to live that
// long. The screen is shown first and the event raised afterwards.
void ScreenLevelWinBalloon::PlayTileMatch(std::string_view startEvent) {
    // The win leads on to tile match; until its in-level screen is built, it leads to the map.
    ScreenUI* tileMatch = Shared::UI().FindScreen<ScreenInGame>();
    if (!tileMatch) return Transition([] { RaiseEvent(Events::SHOW_SAGA_MAP); });
    Transition([tileMatch] { Shared::UI().ShowScreen(*tileMatch); }, [startEvent] { RaiseEvent(startEvent); });
}

void ScreenLevelWinBalloon::OnNext() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    for (Button& button : {btnNext, btnMap, btnGetX2, btnMapDecor, btnGetX2Decor, btnDecor})
        button.node().SetActive(false);
    // The ad may answer after the screen has gone; WhileAlive then drops the call instead of
    // touching a dead screen.
    AfterInterstitial(WhileAlive(*this, [this] {
        RaycastBtns(false);
        PlayerData().level = PlayerData().sagaMapLevel;
        Services().PushEvent(TrackingEvent::ClickBtnNext{});
        if (!Game().isHaveEndGameReward) return PlayTileMatch(Events::NEW_LEVEL_ADS);
        Collect(Game().goldReward, m_numStar, [] { PlayTileMatch(Events::NEW_GAME); });
    }));
}

void ScreenLevelWinBalloon::OnMap() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    AfterInterstitial(WhileAlive(*this, [this] {
        RaycastBtns(false);
        Services().PushEvent(TrackingEvent::ClickBtnMapWin{});
        const Action toMap = [] { Transition([] { RaiseEvent(Events::SHOW_SAGA_MAP); }); };
        Game().isHaveEndGameReward ? Collect(Game().goldReward, m_numStar, toMap) : toMap();
    }));
}

void ScreenLevelWinBalloon::OnGetX2() {
    // Touches stay on until the reward, as an ad closed early answers nothing; the flag pays it once.
    if (m_isX2Paid) return;
    AdsController().ShowRewardAds(
        WhileAlive(*this,
                   [this] {
                       if (std::exchange(m_isX2Paid, true)) return;
                       RaycastBtns(false);
                       PlayerSecret& player = PlayerData();
                       player.level = player.sagaMapLevel;
                       // The win has already paid the reward once, so one more makes the double:
                       // with a reward of 20, 20 came with the win, 20 are added here and the
                       // effect below shows 40.
                       player.AddGold(Game().goldReward);
                       int totalStar = 0;
                       // With no leaderboard, or no save for it, no trophy is added and the event
                       // reports a total of 0.
                       if (auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
                           leaderboard && leaderboard->dataSave) {
                           leaderboard->dataSave->AddStar(m_numStar);
                           totalStar = leaderboard->Trophies();
                       }
                       // Saved before the effect starts, so that the paid reward does not depend
                       // on the effect finishing.
                       RaiseEvent(EventList::SAVE_DATA);
                       Services().PushEvent(
                           TrackingEvent::BalloonModeRAGetx2Gold{.star = 2 * m_numStar, .totalStar = totalStar});
                       Collect(2 * Game().goldReward, 2 * m_numStar, [] { PlayTileMatch(Events::NEW_LEVEL_ADS); });
                   }),
        WhileAlive(*this, [this] { RaycastBtns(true); }));
}

void ScreenLevelWinBalloon::OnDecor() {
    Services().PushEvent(TrackingEvent::ClickButtonBuild{});
    RaycastBtns(false);
    Collect(Game().goldReward, m_numStar, [] { Transition([] { RaiseEvent(Events::SHOW_DECO); }); });
}

// --- Lost

void ScreenLevelLoseBalloon::Awake() {
    SetEvent(m_BtnRetry, [] {
        RaiseEvent(Events::ON_CLICK_BUTTON);
        Shared::Services().PushEvent(TrackingEvent::BalloonModeRARetry{});
        Shared::AdsController().ShowRewardAds([] { Transition([] { RaiseEvent(Events::NEW_GAME_BALLOON); }); });
    });
    // Map leaves through a timed full ad, where Retry has to be earned with a rewarded one.
    SetEvent(m_BtnMap, [] { AfterInterstitial([] { Transition([] { RaiseEvent(Events::SHOW_SAGA_MAP); }); }); });
}

void ScreenLevelLoseBalloon::Show() {
    // An earlier showing may still have its sequence running, and its callback would bring the
    // buttons up too soon.
    tween::Kill(kLoseAnimId);
    m_TxtLevel->text = fmt::format("Special Level {}", PlayingLevel());
    m_BtnRetry->node().SetActive(false);
    m_BtnMap->node().SetActive(false);
    LoseReason reason = Pool::Require<PopupContinueBalloon>().GetLoseReason();
    // The popup keeps the reason of its last offer, which may come from an earlier loss. A clock
    // with 1 or more on it did not run out, so the tray is the cause: 12.4 left means Slots even
    // if the last offer was for Time.
    if (Pool::Require<ScreenInGameBalloon>().Counter() >= 1) reason = LoseReason::Slots;
    m_PanelTime->SetActive(reason == LoseReason::Time);
    m_PanelHeart->SetActive(reason == LoseReason::Slots);
    ScreenUI::Show();
    // The title stands in the screen's column: its resting height is where the column puts it, known once laid out.
    Layout::RebuildNow(node());
    // Measured once, before the title is first moved, and reused from then on. With a resting
    // height of 300 the title starts at 200 and climbs back to 300.
    if (!m_TitleAnchorY) m_TitleAnchorY = m_Title->AnchoredPosition().y;
    m_Title->SetAnchoredPosition({m_Title->AnchoredPosition().x, *m_TitleAnchorY - 100});
    m_TitleGroup->alpha = 0;
    UI().PanelNavigation().Hide();
    iconNotiDaily->SetActive(Game().isNeedShowDailyNotif());
    // The callback below holds this by reference, so the config has to outlive the sequence.
    const MatchBalloonConfig& config = *Config().matchBalloonConfig;
    Sequence(*this)
        .Append(tween::MoveAnchoredY(m_Title, *m_TitleAnchorY, m_TimeTitle).SetEase(Ease::Linear))
        .Join(tween::Fade(*m_TitleGroup, 1, m_TimeTitle).SetEase(Ease::Linear))
        .InsertCallback(m_TimeTitle + m_DelayShowRestart,
                        [this, &config] {
                            for (Button& button : {m_BtnMap, m_BtnRetry}) {
                                button.node().SetActive(true);
                                ShowButtonEffect(button, config.btnTweenDuration, config.btnTweenCurve);
                            }
                        })
        .SetId(kLoseAnimId);
}

}  // namespace Qelv::MatchBalloon

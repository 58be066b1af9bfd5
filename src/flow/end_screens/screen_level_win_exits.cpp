// The ways off the win screen. Each lets the earnings fly into the header, may show an interstitial or an unlock popup
// that is due, and ends in the event that takes the player on.

#include "ads/ads_controller.h"
#include "core/config/decoration_config.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/decoration/popup_unlock_decoration.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"
#include "flow/end_screens/end_game_reward.h"
#include "flow/end_screens/screen_level_win.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "services/hub/services_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "tracking/home_events.h"
#include "tracking/level_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

class ScreenInGame;
namespace {

namespace Events = EventList::GamePlay;

void Transition(const Action& onTransition, const Action& onComplete = {}) {
    Shared::UI().popups->PopupTransition().Show(onTransition, onComplete);
}

void GoToSagaMap() {
    Transition([] { RaiseEvent(Events::SHOW_SAGA_MAP); });
}

/// The updated flow plays the first levels in a row.
void GoHomeOrPlayOn() {
    constexpr int kLevelsInARow = 4;
    // With the updated flow on, a bestLevelStuff of 3 still plays on, and 4 goes to the
    // decoration.
    const bool playsOn = Shared::Game().isLevelFlowUpdate && Shared::PlayerData().bestLevelStuff < kLevelsInARow;
    RaiseEvent(playsOn ? Events::STUFF_NEW_GAME : Events::SHOW_DECO);
}

}  // namespace

// Buttons and touches go off before any flight or ad starts, as those take time and a second tap
// would start a second exit.
void ScreenLevelWin::OnClickNext() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{true, "next"});
    RaiseEvent(Events::ON_CLICK_BUTTON);
    SetActiveButtons(false);
    RaycastBtns(false);
    endGameReward->SetActive(false);
    if (IsGoodsSort()) return LeaveGoodsSort();
    if (!IsDailyChallenge()) return LeaveTileMatch();

    // The interstitial is reported for the chosen day before the popup is opened. The order on
    // this path is coins, ad, popup.
    const Action onAdClosed = [this] {
        ChosenDay::Current().ReportInterstitial("win");
        OpenDailyChallenge();
    };
    PlayCoinEffect(m_creditedGold, [this, onAdClosed] { ShowInterstitial(onAdClosed, "dailychallenge"); });
}

// A new player's exit flies the coins alone, with no hammer and no ad. Otherwise the piggy bank
// plays at once, and the flow flags decide whether an interstitial comes before the coins.
void ScreenLevelWin::LeaveGoodsSort() {
    // Nothing gets between a new player and the first build.
    if (Game().isHaveDecoration && !PlayerData().isShowStuffDecoTut) {
        return CollectThen([] { Transition(GoHomeOrPlayOn); }, false);
    }
    PlayPiggyEffect();
    const Action collect = [this] { CollectThen([this] { AfterGoodsSortGold(); }); };
    if (Game().isHaveNewFlowEndGame && !Game().isHaveNewFlowEndGameV2) return collect();
    ShowInterstitial(collect, "win_screen");
}

// With decoration on, a leaderboard popup or an unlocked item takes precedence over going on.
// Without it the next level is bought here: 120 gold at a price of 100 leaves 20, and the header
// is refreshed before the transition.
void ScreenLevelWin::AfterGoodsSortGold() {
    if (Game().isHaveDecoration) {
        if (!StopsAtLeaderboard() && !CheckUnlockItem()) GoHomeOrPlayOn();
    } else if (PlayerData().IsEnoughGold(NextLevelPrice())) {
        PlayerData().AddGold(-NextLevelPrice());
        UI().UpdateGold();
        Transition(StartBestLevel);
    }
}

// levelStuff is set first, so whoever handles the event finds the best level in it. Being static,
// this can be handed to Transition without keeping the screen.
void ScreenLevelWin::StartBestLevel() {
    PlayerData().levelStuff = PlayerData().bestLevelStuff;
    RaiseEvent(Events::STUFF_NEW_GAME);
}

void ScreenLevelWin::OpenDailyChallenge() {
    RaiseEvent(Events::SHOW_DECO);
    // The delay hangs on the popup and its callback captures nothing, so it does not depend on
    // this screen still being there.
    tween::Delay(UI().popups->PopupDailyChallenge(), 0.5f, [] { UI().popups->PopupDailyChallenge().Show(); });
}

void ScreenLevelWin::LeaveTileMatch() {
    Services().PushEvent(TrackingEvent::ClickBtnNext{});
    const Action playOn = [this] { Transition([this] { Hide(); }, [] { RaiseEvent(Events::NEW_GAME); }); };
    // With no gold on show there is nothing to collect, so the hammer's landing alone leads on.
    // This path and the last one hide the screen themselves, while the middle one switches screens
    // in StartTileMatch.
    if (PlayerData().level < 0 || !coinHolder->ActiveSelf()) {
        HandleGetHammerReward(playOn);
    } else if (Game().isHaveEndGameReward) {
        Log::Info(fmt::format("Best Level {}", PlayerData().bestLevel));
        CollectThen([this] { AfterUnlockPopups([this] { StartTileMatch(0); }); });
    } else if (!StopsAtLeaderboard()) {
        playOn();
    }
}

// The screen is switched in the first hook and the game is started in the second. A claim passes
// 0.2 to hold NEW_GAME back a little, and the other exits pass 0 to raise it at once.
void ScreenLevelWin::StartTileMatch(float delay) {
    Transition([] { Shared::UI().ShowScreen(ScreenOfClass(ClassNameOf<ScreenInGame>())); },
               [delay] { delay > 0 ? RaiseEventDelay(delay, Events::NEW_GAME) : RaiseEvent(Events::NEW_GAME); });
}

void ScreenLevelWin::OnClickMap() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{true, "home"});
    RaiseEvent(Events::ON_CLICK_BUTTON);
    RaycastBtns(false);
    if (Game().isHaveSagaMap) Services().PushEvent(TrackingEvent::ClickBtnMap{"winscr"});

    // Unlock popups are looked for just when gold is shown. A win without it goes straight to the
    // map once the hammer or the ad is done.
    const bool showsGold = PlayerData().level >= 0 && Game().isHaveEndGameReward && coinHolder->ActiveSelf();
    const Action mapStep = [this] { AfterUnlockPopups(GoToSagaMap); };
    if (!IsGoodsSort()) return showsGold ? CollectThen(mapStep) : HandleGetHammerReward(GoToSagaMap);
    // Here the ad comes before the coins, and the hammer is left out of the flight.
    ShowInterstitial([=, this] { showsGold ? CollectThen(mapStep, false) : GoToSagaMap(); });
}

void ScreenLevelWin::OnClickNextTile() {
    // The level must be set before the ad's callback runs, because SetTheme picks the theme by it.
    PlayerData().level = PlayerData().sagaMapLevel;
    const Action playOn = [this] {
        ShowInterstitial([this] {
            GamePlay().SetTheme(PlayerData().level);
            StartTileMatch(0);
        });
    };
    // A win that shows no gold, such as the tutorial's, has none to collect on the way.
    Game().isHaveEndGameReward && coinHolder->ActiveSelf() ? CollectThen(playOn) : playOn();
}

void ScreenLevelWin::OnClickDecor() {
    RaycastBtns(false);
    Services().PushEvent(TrackingEvent::ClickButtonBuild{});
    CollectThen([] { Transition([] { UI().ShowScreen(ScreenOfClass(ClassNameOf<ScreenDecoration>())); }); });
}

/// A popup that opens takes the player on by itself.
void ScreenLevelWin::AfterUnlockPopups(const Action& next) {
    // The tests stop at the first popup that opens, so with all three due the lucky wheel alone is
    // shown. It receives next to call later, and the other two do not.
    if (!OpensLuckyWheelUnlock(next) && !OpensDecorationUnlock() && !StopsAtLeaderboard()) next();
}

bool ScreenLevelWin::OpensLuckyWheelUnlock(const Action& onLater) {
    if (!PopupUnlockLuckyWheel::IsDue()) return false;
    UI().popups->PopupUnlockLuckyWheel().Show(onLater);
    return true;
}

bool ScreenLevelWin::IsDecorationUnlockDue() const {
    // The level has to match exactly: with levelUnlock at 12, neither 11 nor 13 is due. The step
    // must also still be Lock.
    return Game().isHaveDecoration && PlayerData().level == Config().decorationConfig().levelUnlock &&
           PlayerData().unlockDecorStep == UnlockDecorStep::Lock;
}

bool ScreenLevelWin::OpensDecorationUnlock() {
    if (!IsDecorationUnlockDue()) return false;
    UI().popups->PopupUnlockDecoration().Show();
    return true;
}

// Asking has effects: it clears the shown trophies and opens the popup. Call it last in a chain of
// tests, when the player would really stop here.
bool ScreenLevelWin::StopsAtLeaderboard() {
    if (!m_isNeedShowLeadboardUnlockPanel) return false;
    m_numStar = 0;
    if (auto* popup = dynamic_cast<FakeLeaderboard::PopupPlayLeaderboard*>(
            UI().FindScreen<FakeLeaderboard::PopupPlayLeaderboard>())) {
        popup->Show();
    }
    return true;
}

bool ScreenLevelWin::CheckUnlockItem() {
    // A null result means that this level unlocks nothing.
    const auto* goods = Config().stuffModeConfig->GetUnlockItems(PlayerData().levelStuff);
    if (!Game().isHaveUnlockItem || !goods) return false;
    UI().popups->PopupUnlockItem().Show(goods);
    return true;
}

/// Lets the level's earnings fly into the header, unless they flew with a claim.
void ScreenLevelWin::CollectThen(Action next, bool withHammer) {
    // After a claim the coins and the hammer have already flown, so next runs at once. This
    // matters in goods sort, where touches come back on after a claim and the player can still
    // press a button.
    if (m_isClaimedGold) return next();
    if (withHammer) HandleGetHammerReward();
    PlayCoinEffect(m_creditedGold, std::move(next));
}

void ScreenLevelWin::PlayCoinEffect(int amount, Action onLanded) {
    // The event drives the flight, and the player's gold is not changed here. Whatever should
    // follow the coins belongs in onLanded.
    RaiseEvent(Events::FAKE_EFFECT_ADD_GOLD, {this, amount, WhileAlive(*this, std::move(onLanded)), coinHolder});
}

void ScreenLevelWin::PlayPiggyEffect() {
    if (!piggyBankHolder->ActiveSelf()) return;
    const int coins = PlayerData().piggyBankCoin;
    // The bank's count already includes this level's share, so the effect starts that much lower:
    // with 130 in the bank and 30 per level it runs from 100 to 130.
    m_btnPiggyBank->PlayAddCoinEffect(coins - Config().piggyBankConfig->goldPiggyPerlevel, coins);
}

void ScreenLevelWin::HandleGetHammerReward(Action onComplete) {
    constexpr float kSeconds = 0.55f;
    // A flight under way lands first, so that the icon's resting place is what is remembered.
    tween::KillTarget(*hammerIcon, true);
    // Place and scale are captured before the icon moves and put back on landing, so a later
    // flight starts from the same spot. The header's count changes only then, to match what the
    // player sees.
    const Action land = [this, onComplete, place = hammerIcon->AnchoredPosition(), scale = hammerIcon->LocalScale()] {
        hammerIcon->SetAnchoredPosition(place).SetLocalScale(scale);
        UI().PanelHeader().UpdateHammer();
        Invoke(onComplete);
    };
    // Moving and shrinking run together. SetTarget ties the sequence to the icon, which is how the
    // KillTarget above finds a flight under way.
    Sequence(*this)
        .Append(tween::Move(hammerIcon, UI().PanelHeader().HammerIconPos().Position(), kSeconds).SetEase(Ease::InBack))
        .Join(tween::Scale(hammerIcon, 0.3f, kSeconds).SetEase(Ease::InBack))
        .SetTarget(*hammerIcon)
        .SurviveKillAll()
        .OnComplete(land);
}

void ScreenLevelWin::ShowInterstitial(Action onClosed, const std::string& placement) {
    AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, WhileAlive(*this, std::move(onClosed)), {}, placement);
}

}  // namespace Qelv

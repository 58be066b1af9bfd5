/*
 * Shows a lost level and carries out what the player picks next. Show chooses between the
 * goods-sort and tile-match pictures, and the buttons lead on through ads, transitions and raised
 * events. Show stores the level in lastLevel to tell a first loss from a repeated one, while the
 * tile-match and daily retries and the way to the map lower it, so that the next loss counts as a
 * first one.
 */
#include "flow/end_screens/screen_level_lose.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/tile_match/levels/level_config.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "tracking/side_mode_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

class ScreenInGame;

namespace {

namespace Events = EventList::GamePlay;

// Inclusive: level 4 can still be continued, level 5 can't.
constexpr int kLastLevelWithContinue = 4;

bool IsGoodsSort() {
    return Shared::Game().gameMode == GameMode::Stuff;
}

/// A tile-match level played as the calendar's challenge.
bool IsDailyChallenge() {
    return Shared::UI().popups->PopupDailyChallenge().isInDailyMode;
}

// The callback keeps a view and not a copy, so the text behind gameEvent must outlive the
// transition.
void TransitionTo(std::string_view gameEvent) {
    Shared::UI().popups->PopupTransition().Show([gameEvent] { RaiseEvent(gameEvent); });
}

void AfterInterstitial(Action next) {
    Shared::AdsController().ShowFullAdsWithTime(Shared::Game().timeDelayFullAds, std::move(next), {}, "lose_screen");
}

/// The calendar's challenge has no placement of its own.
void AfterDailyInterstitial(Action next) {
    Shared::AdsController().ShowFullAdsWithTime(Shared::Game().timeDelayFullAds, std::move(next));
}

}  // namespace

void ScreenLevelLose::Awake() {
    SetEvent(btnRetry, [this] { OnRetryClick(); });
    SetEvent(btnContinue, [this] { OnContinueClick(); });
    SetEvent(btnHome, [this] { OnHomeClick(); });
    SetEvent(btnMap, [this] { OnMapClick(); });
}

void ScreenLevelLose::Show() {
    ScreenUI::Show();
    UI().PanelHeader().SetActiveSettingPanel(false);
    UI().PanelHeader().SetColor(Color::Black());
    UI().UpdateGold();
    iconNotiDaily->SetActive(Game().isNeedShowDailyNotif());
    SetActive(btnHome, !Game().isHaveSagaMap);
    SetActive(btnMap, Game().isHaveSagaMap);

    const int level = PlayerData().level;
    // Stores the level and compares the value it replaces. With lastLevel at 3, a loss on level 4
    // sees 3 and may be continued; a second loss after that revival sees 4 and may not.
    m_canContinue = std::exchange(lastLevel, level) != level;
    SetActive(btnContinue, !IsGoodsSort() && m_canContinue && level <= kLastLevelWithContinue && !IsDailyChallenge());
    m_objNextFree->SetActive(true);
    m_objNextGold->SetActive(false);
    // ShowTileMatchLoss doesn't touch these two, so without this a banner from an earlier
    // goods-sort loss would stay up.
    for (Node& banner : {stuffOutTimeBanner, stuffOutSlotBanner}) banner.SetActive(false);
    IsGoodsSort() ? ShowGoodsSortLoss() : ShowTileMatchLoss();
    // Has to follow the mode's own method, which writes a level number into the same label.
    if (IsDailyChallenge()) levelTxt->text = fmt::format("Day {}", ChosenDay::Current().choosingDay);
}

void ScreenLevelLose::Hide() {
    ScreenUI::Hide();
    UI().PanelHeader().SetColor(Color::White());
}

void ScreenLevelLose::OnDisable() {
    // Turns the header white again even when the screen is switched off without Hide, and allows
    // for there being no UIGroup by then.
    if (auto* ui = Pool::Find<UIGroup>()) ui->PanelHeader().SetColor(Color::White());
}

int ScreenLevelLose::RetryPrice() {
    // During a level levelStuff is one behind the number shown to the player: at 6 the label says
    // level 7, and the price is that of level 7.
    return Config().stuffModeConfig->GetGoldByLevel(PlayerData().levelStuff + 1);
}

void ScreenLevelLose::ShowGoodsSortLoss() {
    // The counterpart of the clearing in Show: these belong to tile match and may still be up from
    // its last loss.
    for (Node& banner : {lockModeBanner, mormalModeBanner}) banner.SetActive(false);
    const bool canPay = PlayerData().IsEnoughGold(RetryPrice());
    levelTxt->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    textOutOfTime->text = "OUT OF TIME!";
    nextGoldtxt->text = std::to_string(RetryPrice());
    nextGoldtxt->color = canPay ? Color::White() : Color{1, 0, 0, 1};
    btnRetry->interactable = canPay;
    stuffOutSlotBanner->SetActive(Game().gameLoseType == GameLoseType::OutOfSlot);
    stuffOutTimeBanner->SetActive(Game().gameLoseType == GameLoseType::OutOfTime);
}

void ScreenLevelLose::ShowTileMatchLoss() {
    levelTxt->text = fmt::format("Level {}", PlayerData().level);
    textOutOfTime->text = "Out of time!";
    // A goods-sort loss that the player couldn't pay for leaves this shared button disabled.
    btnRetry->interactable = true;
    // Lost to the ice: every tile left on the board is frozen.
    const LevelInPlay* tiles = Shared::LevelOfMode(GameMode::TripleTile);
    if (tiles && tiles->IsAllLock()) {
        lockModeBanner->SetActive(true);
    } else if (Game().haveLockMode) {
        // On a level with ice the ice banner stays as the last loss left it.
        const std::vector<int>& iceLevels = Config().LevelConfig().levelHaveLockMode;
        if (std::ranges::find(iceLevels, PlayerData().level) == iceLevels.end()) {
            lockModeBanner->SetActive(false);
        }
    } else {
        lockModeBanner->SetActive(false);
    }
    // Asks the ice banner itself, because one path above leaves it unchanged. Exactly one of the
    // two ends up showing.
    mormalModeBanner->SetActive(!lockModeBanner->ActiveSelf());
    // Only a tile-match loss with currentLevel equal to bestLevel is counted. The win screen sets
    // the count back to 0 after a goods-sort win.
    if (Game().gameMode != GameMode::TripleTile || Game().currentLevel != PlayerData().bestLevel) return;
    ++Game().numLoseBestNormalLevel;
    Log::Warning("Lose best level");
}

void ScreenLevelLose::OnRetryClick() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{false, "retry"});
    RaiseEvent(Events::ON_CLICK_BUTTON);
    // The screen may be gone by the time the ad is over, so a callback that uses it is wrapped in
    // WhileAlive. RetryGoodsSort is static and needs no such wrapping.
    if (IsDailyChallenge()) return AfterDailyInterstitial(WhileAlive(*this, [this] { RetryDailyChallenge(); }));
    IsGoodsSort() ? AfterInterstitial(RetryGoodsSort) : RetryTileMatch();
}

// Unlike RetryTileMatch, this goes back by showing ScreenInGame, if there is one, instead of
// hiding itself. Clearing the board and raising NEW_GAME are handed to the transition as separate
// steps.
void ScreenLevelLose::RetryDailyChallenge() {
    --lastLevel;
    Services().PushEvent(TrackingEvent::ClickBtnReplayLose{});
    const Action clear = [] {
        if (ScreenUI* tiles = UI().FindScreen<ScreenInGame>()) UI().ShowScreen(*tiles);
        GamePlay().ClearBoard();
    };
    UI().popups->PopupTransition().Show(clear, [] { RaiseEvent(Events::NEW_GAME); });
}

void ScreenLevelLose::RetryGoodsSort() {
    // Show has already checked the price, but an ad lies between the tap and this call, so the
    // gold is checked again right before it is taken.
    if (!PlayerData().IsEnoughGold(RetryPrice())) return;
    PlayerData().AddGold(-RetryPrice());
    UI().UpdateGold();
    Services().PushEvent(TrackingEvent::ClickBtnReplayLose{});
    TransitionTo(Events::STUFF_NEW_GAME);
}

void ScreenLevelLose::RetryTileMatch() {
    // After a loss on level 4 this goes from 4 to 3, so losing the retry offers Continue again.
    --lastLevel;
    const Action clear = [this] {
        Hide();
        GamePlay().ClearBoard();
    };
    UI().popups->PopupTransition().Show(clear, [] { RaiseEvent(Events::NEW_GAME); });
}

// Leaves lastLevel alone, unlike a retry, so a loss after the revival finds it equal to the level
// and offers no second Continue.
void ScreenLevelLose::OnContinueClick() {
    AdsController().ShowRewardAds([] {
        Services().PushEvent(TrackingEvent::RewardAdsContinue{.isReturnTiles = false});
        RaiseEvent(Events::REVIVE_GAME);
    });
}

void ScreenLevelLose::OnHomeClick() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{false, "home"});
    if (IsGoodsSort()) TransitionTo(Events::SHOW_DECO);
}

void ScreenLevelLose::OnMapClick() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{false, "home"});
    // Lowers lastLevel only when the player really leaves, which for the daily challenge and goods
    // sort is after the ad step. An ordinary tile-match level leaves at once.
    const Action leave = WhileAlive(*this, [this] {
        TransitionTo(Events::SHOW_SAGA_MAP);
        --lastLevel;
    });
    if (IsDailyChallenge()) {
        AfterDailyInterstitial(leave);
    } else {
        IsGoodsSort() ? AfterInterstitial(leave) : leave();
    }
    RaiseEvent(Events::ON_CLICK_BUTTON);
    if (Game().isHaveSagaMap) Services().PushEvent(TrackingEvent::ClickBtnMap{"losescr"});
}

}  // namespace Qelv

#include "flow/game_controller.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "core/player/player_secret_daily_challenge.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/lucky_wheel_group.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "flow/common/popup_loading.h"
#include "flow/end_screens/win_reward.h"
#include "flow/home/screen_decoration.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/analytics/event_table.h"
#include "services/backend/playfab_controller.h"
#include "services/hub/services_controller.h"
#include "shop/purchase/in_app_purchase_controller.h"
#include "tracking/daily_events.h"
#include "tracking/level_events.h"
#include "tracking/side_mode_events.h"
#include "ui/effects/confetti_group.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {

class ScreenInGame;

namespace {

namespace Events = EventList::GamePlay;

constexpr int kDailyChallengeGold = 100;
constexpr float kStorePatienceSeconds = 30;
// From a win to its end screen. The newer flow first plays an intro over the board.
constexpr float kEndLevelDelay = 0.1f;
constexpr float kEndLevelDelayWithIntro = 1.5f;

/// Records which screen holds the game.
template <class Screen>
void SetState() {
    Shared::GamePlay().SetGameState(Shared::UI().FindScreen<Screen>());
}

bool IsOutOfLives() {
    const PlayerSecret& player = Shared::PlayerData();
    return Shared::Game().isHaveLive && player.lives <= 0 && !player.isLiveUnlimit();
}

/// 1 to 9, 10 to 90 in tens, 100 to 900 in hundreds, and so on.
bool IsRoundNumber(int number) {
    while (number >= 10 && number % 10 == 0) number /= 10;
    return number < 10;
}

bool Holds(const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
}

void ReportNumbered(std::string_view prefix, int number) {
    Shared::Services().PushEvent(fmt::format("{}{}", prefix, number));
}

void StartGoodsSortBoard(GameMode mode, int level) {
    Shared::Game().gameMode = mode;
    GamePlayGroup& gamePlay = Shared::GamePlay();
    // An abandoned tile-match level leaves these set, and the win screen would take this level for it.
    gamePlay.hasWon = gamePlay.isTutorialLevel = Shared::Game().isTutorial = false;
    // A level of another mode may have been the level in play.
    gamePlay.PutAwayBoards();
    gamePlay.ActiveCameras();
    Shared::Level().SetNewLevel(level);
    gamePlay.SetActive(false);
}

void CloseGoodsSort(bool isWin) {
    LevelInPlay& board = Shared::Level();
    board.OnGameOver(isWin);
    const auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    const int rank = leaderboard && leaderboard->dataSave ? leaderboard->dataSave->RealCurrentRank() : 0;
    Shared::Services().PushEvent(
        TrackingEvent::SSM_GameOver{.result = isWin,
                                    .lose_type = Shared::Game().gameLoseType == GameLoseType::OutOfTime ? 1 : 2,
                                    .time_ingame = board.TimeInGame(),
                                    .rank = rank});
    Shared::Services().PushEvent(TrackingEvent::SSM_GameOverOutGame{.current_rank = rank});
}

void CloseDailyChallenge(bool isWin) {
    Game& game = Shared::Game();
    const LevelInPlay& board = Shared::Level();
    game.goldReward = kDailyChallengeGold;
    // A good-sort board marks its day and reports its end itself.
    if (game.gameMode == GameMode::GoodSort) return;
    const ChosenDay& day = ChosenDay::Current();
    if (isWin) Shared::DailyChallenge().SetWonDay(day.choosingMonth, day.choosingDay);
    const int loseType = game.gameLoseType == GameLoseType::OutOfSlot ? 2 : 1;
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeGameOver{
        .challengeId = ChosenDay::Current().ChallengeId(),
        .result = isWin,
        .loseType = isWin ? 0 : loseType,
        .completePercentage = TruncateToInt(board.CompletePercentage() * 100),
        .time = game.TimeFinishLevel(),
        .timeIngame = board.TimeInGame(),
        .currentGold = Shared::PlayerData().gold,
        .completedDays = Shared::DataDailyChallenge().GetCountCompletedOfMonth(day.choosingMonth)});
}

void ShowFirstScreen() {
    if (Shared::PlayerData().levelStuff == 0) {
        Shared::Game().gameMode = GameMode::Stuff;
        RaiseEvent(Events::STUFF_NEW_GAME);
    } else if (Shared::Game().isHaveSagaMap) {
        RaiseEvent(Events::SHOW_SAGA_MAP);
    } else if (ScreenUI* home = Shared::UI().FindScreen<ScreenDecoration>()) {
        Shared::UI().ShowScreen(*home);
    }
}

/// Once the wheel is open, it shows by itself at the first start of a day while the day's turns last.
void OpenLuckyWheelOfTheDay() {
    const LuckyWheelConfig* config = Shared::Config().luckyWheelConfig.get();
    PlayerSecret& player = Shared::PlayerData();
    if (!Shared::Game().isHaveLuckyWheel || !config || player.sagaMapLevel < config->unlockLevel) return;
    // The map's entry gives the turns back at a new day; this start may come before it has been shown.
    LuckyWheelGroup::CheckLuckyWheel();
    const DateTime now = Time::Now();
    if (DateTime::Clamped(player.lastTimeOpenGame).Date() < now.Date() && player.luckyWheelInDay > 0) {
        Shared::UI().popups->PopupLuckyWheel().Show();
    }
    player.lastTimeOpenGame = now.Ticks();
    RaiseEvent(EventList::SAVE_DATA);
}

/// Nothing can be tapped while the store is at work. A store that falls silent mustn't hold the game for good, and its
/// answer is still taken whenever it comes.
void SetWaitingForStore(bool isWaiting) {
    PopupLoading& loading = Shared::UI().popups->PopupLoading();
    const std::string patience = tween::Id("TWEEN_STORE_PATIENCE", loading);
    tween::Kill(patience);
    if (isWaiting) {
        tween::Delay(loading, kStorePatienceSeconds, [] { SetWaitingForStore(false); })
            .SetUnscaled()
            .SetId(patience)
            .SurviveKillAll();
    }
    isWaiting ? loading.Show() : loading.Hide();
    Shared::UI().raycast->SetEnabled(!isWaiting);
}

}  // namespace

void GameController::BehaviourStart() {
    LoadReportedLevels();
    PlayerData().sagaMapLevel = std::max(PlayerData().sagaMapLevel, PlayerData().levelStuff + 1);
    WinRewards::PayLeftOwed();
    {
        // The day's queued offers wait for the wheel of the day.
        const PopupStack::Hold greeting(UI().popups->PopupStack());
        ShowFirstScreen();
        OpenLuckyWheelOfTheDay();
    }
    InAppPurchaseController().ApplyOwnedNoAds();
    AddClickSounds();
    UI().BehaviourStart();
}

void GameController::BehaviourUpdate(float /*deltaTime*/) {
    if (Game().isHaveDailyReward) UI().ScreenDecoration().CheckDailyRewardNoti();
}

void GameController::LoadReportedLevels() {
    const AdjustAnalyticEventConfig& table = AdjustController::Table();
    m_ListLevelAdjust = table.GetListPlayLevel();
    m_ListLevelFirstTimeAdjust = table.GetListPlayLevelFirstTime();
    ListEventInterAdjust = table.GetListInter();
    m_ListCompleteLevelFirstTimeAdjust = AdjustController::GetListCompleteLevelFirstTime();
}

void GameController::AddClickSounds() {
    for (const auto& button : Scene::FindAll<Button>(Search::IncludeInactive)) {
        button->onClick.Add(*this, [] { SoundController().PlaySound(Config().soundConfig->clickButon); });
    }
}

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent == Events::STUFF_NEW_GAME && IsOutOfLives()) return;
    HandleLevelEvent(gameEvent, param);
    HandleStatusEvent(gameEvent, param);
    UI().OnEventRaise(gameEvent, param);
}

void GameController::HandleLevelEvent(std::string_view gameEvent, const EventParam& param) {
    // A mode that starts and closes its own levels answers their events.
    if (const auto* gamePlay = Pool::Find<GamePlayGroup>()) {
        for (const GameModeEntry& mode : gamePlay->modes) {
            if (mode.answerEvent && mode.answerEvent(gameEvent, param)) return;
        }
    }
    const bool isStartWithoutPopup = gameEvent == Events::STUFF_NEW_GAME && !Game().isStartLevelPopupCanShow();
    if (isStartWithoutPopup || gameEvent == Events::STUFF_NEW_GAME_FROM_STARTPOPUP) {
        SetState<ScreenInGameStuffMode>();
        OnNewGameStuff();
    } else if (const auto day = param.p0.AsInt(); day && gameEvent == Events::NEW_BLIND_MODE_GAME) {
        SetState<ScreenInGameStuffMode>();
        OnNewGameBlindMode(*day - 1);
    } else if (gameEvent == Events::NEW_GAME) {
        // A balloon win leads on to tile match, and its board would stay up under the tiles.
        GamePlay().PutAwayBoards();
        SetState<ScreenInGame>();
        OnNewGame();
    } else if (gameEvent == Events::LEVEL_WIN) {
        SetState<ScreenLevelWin>();
        OnGameOver(true);
        Pool::Get<ConfettiGroup>().ShowConfetti();
    } else if (gameEvent == Events::LEVEL_LOSE) {
        OnGameOver(GamePlay().IsWin());
        // A daily challenge leads home by itself, and is no reason to start the player's own next level.
        if (Level().IsDailyChallengeDay()) return;
        const Action playAgain = [] { RaiseEvent(Events::STUFF_NEW_GAME); };
        AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, playAgain, {}, "lose_screen");
    } else if (gameEvent == Events::LEVEL_SKIP) {
        GamePlay().SetFinishPlay();
    } else if (gameEvent == Events::SHOW_SAGA_MAP) {
        GamePlay().PutAwayBoards();
        Game().isHaveDecoration ? SetState<ScreenDecoration>() : SetState<ScreenMapSaga>();
    } else if (gameEvent == Events::SHOW_DECO) {
        GamePlay().PutAwayBoards();
        SetState<ScreenDecoration>();
    }
}

void GameController::OnClickPlayDailyChallenge() {
    const Action showTiles = [] {
        if (ScreenUI* tiles = UI().FindScreen<ScreenInGame>()) UI().ShowScreen(*tiles);
    };
    UI().popups->PopupTransition().Show(showTiles, [] { RaiseEvent(Events::END_LEVEL_ADS_DAILY_CHALLENGE); });
}

void GameController::HandleStatusEvent(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent == Events::UPDATE_GOLD) {
        UI().UpdateAllGold();
        Level().CheckGold();
    } else if (gameEvent == Events::UPDATE_LIVES) {
        UI().PanelHeader().UpdateLive();
    } else if (gameEvent == Events::UPDATE_WIN_STREAK) {
        UI().UpdateWinStreak();
    } else if (gameEvent == Events::PURCHASE_PRODUCT || gameEvent == Events::PURCHASE_PRODUCT_RESULT) {
        SetWaitingForStore(gameEvent == Events::PURCHASE_PRODUCT);
    } else if (gameEvent == EventList::Service::PUSH_SHOW_INTER) {
        const auto shown = param.p0.AsInt();
        if (shown && Holds(ListEventInterAdjust, *shown)) ReportNumbered("inter_", *shown);
    }
}

void GameController::OnNewGame() {
    Game().gameMode = GameMode::TripleTile;
    GamePlayGroup& gamePlay = GamePlay();
    gamePlay.SetActive(true);
    gamePlay.ActiveCameras();
    Game().SetTimeStartLevel();
    // Counted before the board deals: a replay is dealt anew, and only a first play with the level's own seed.
    PushPlayLevelEvent();
    Level().SetNewLevel(PlayerData().level);
}

void GameController::OnNewGameStuff() {
    StartGoodsSortBoard(GameMode::Stuff, PlayerData().levelStuff);
}

void GameController::OnNewGameBlindMode(int level) {
    ChosenDay& day = ChosenDay::Current();
    day.Choose(level + 1);
    // Odd months count from 100 and even ones from 200.
    GamePlay().idLevelTracking = day.choosingDay + (day.choosingMonth % 2 == 1 ? 100 : 200);
    Random::Seed(day.Seed());
    StartGoodsSortBoard(GameMode::BlindMode, level);
}

void GameController::PushPlayLevelEvent() {
    PlayerSecret& player = PlayerData();
    const int level = player.levelTracking = player.levelStuff + 1;
    ++player.countPlayLevel;
    if (player.levelFirstTime < level) {
        player.levelFirstTime = level;
        player.countPlayLevel = 1;
        player.sessionStartLevel = player.session;
        Services().PushEvent(TrackingEvent::PlayLevelFirstTime{});
        if (Holds(m_ListLevelFirstTimeAdjust, level)) ReportNumbered("play_level_first_time_", level);
        Services().SetUserProperty("Level", std::to_string(level));
    }
    Services().PushEvent(TrackingEvent::PlayLevel{});
    if (IsRoundNumber(level) || Holds(m_ListLevelAdjust, level)) ReportNumbered("play_level_", level);
    RaiseEvent(EventList::SAVE_DATA);
}

void GameController::PushCompleteLevelEvent() {
    PlayerSecret& player = PlayerData();
    const int level = player.levelTracking = player.levelStuff + 1;
    if (player.levelFirstTimeComplete >= level) return;
    player.levelFirstTimeComplete = level;
    if (Holds(m_ListCompleteLevelFirstTimeAdjust, level)) ReportNumbered("complete_level_first_time_", level);
}

void GameController::OnGameOver(bool isWin) {
    // Under the second end-game strip the first level played starts a season that is joined at once.
    if (Game().isHaveEndGameLeaderboardV2 && PlayerData().levelStuff == 0) {
        FakeLeaderboardController().dataSave->InitSeason();
    }
    GamePlay().isClosedLevelWon = isWin;
    Game().SetTimeEndLevel();
    const GameMode mode = Game().gameMode;
    if (isWin) mode == GameMode::Stuff ? AdvanceGoodsSort() : PlayerData().AddLevel();
    if (isWin && mode == GameMode::Stuff) AddLeaderboardTrophy();

    if (mode == GameMode::Stuff) {
        CloseGoodsSort(isWin);
    } else if (Level().IsDailyChallengeDay()) {
        CloseDailyChallenge(isWin);
        if (mode == GameMode::GoodSort) Level().OnGameOver(isWin);
    } else if (mode == GameMode::TripleTile) {
        Level().OnGameOver(isWin);
    }
    // Saved with the win, so that no end of the game between here and the win screen loses it. The daily
    // challenge's own win screen pays nothing.
    if (isWin && !Game().IsInDailyMode()) WinRewards::RecordOwed(WinRewards::OfLevelJustWon());
    RaiseEvent(EventList::SAVE_DATA);
    if (isWin)
        RaiseEventDelay(Game().isHaveNewFlowEndGame ? kEndLevelDelayWithIntro : kEndLevelDelay, Events::END_LEVEL_ADS);
}

/// A goods-sort win from the board's unlock level on earns one trophy. It is added here, in the save of the win, and
/// not when the win screen or its strip shows it: a screen left early or a game killed would lose it there.
void GameController::AddLeaderboardTrophy() {
    auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    if (!leaderboard || !leaderboard->dataSave || PlayerData().levelStuff < leaderboard->UnlockLevel()) return;
    leaderboard->dataSave->AddStar(GameType::Stuff, true);
}

void GameController::AdvanceGoodsSort() {
    PushCompleteLevelEvent();
    PlayerSecret& player = PlayerData();
    ++player.levelStuff;
    Qelv::PlayfabController::SetPlayerGameStatistic();
    if (Game().isHaveNewFlowEndGame) player.bestLevelStuff = std::max(player.bestLevelStuff, player.levelStuff);
}

}  // namespace Qelv

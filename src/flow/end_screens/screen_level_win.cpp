#include "flow/end_screens/screen_level_win.h"

#include "ads/ads_controller.h"
#include "core/config/win_streak_config.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/panel_end_game_leaderboard.h"
#include "features/pass/master_pass_controller.h"
#include "features/race/race_controller.h"
#include "flow/common/figures.h"
#include "flow/common/popup_rating.h"
#include "flow/end_screens/end_game_reward.h"
#include "flow/end_screens/win_reward.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "shop/segments/user_segment_controller.h"
#include "ui/animation/figure_addons.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

constexpr float kStreakSeconds = 3;
// When the streak's number goes up: sooner if the badge changes too.
constexpr float kCountSeconds = 0.7f;
constexpr float kNewBadgeSeconds = 0.5f;

}  // namespace

bool ScreenLevelWin::IsGoodsSort() {
    return Game().gameMode == GameMode::Stuff;
}

bool ScreenLevelWin::IsDailyChallenge() {
    return Level().IsDailyChallengeDay();
}

int ScreenLevelWin::NextLevelPrice() {
    return Config().stuffModeConfig->GetGoldByLevel(PlayerData().levelStuff + 1);
}

void ScreenLevelWin::Awake() {
    SetEvent(btnNext, [this] { OnClickNext(); });
    SetEvent(btnDecor, [this] { OnClickDecor(); });
    for (const auto& button : {btnMap, btnMapDecor}) SetEvent(button, [this] { OnClickMap(); });
    for (const auto& button : {btnNextNormal, btnNextNormalDecor}) SetEvent(button, [this] { OnClickNextTile(); });
    for (const auto& button : {btnGetX2, btnGetX2Decor}) SetEvent(button, [this] { OnClickGetX2(); });
    originalAlphaBackground = darkBackground->color.a;
}

void ScreenLevelWin::OnEnable() {
    // The good-sort board stays in sight under its win, for the hold-to-view button.
    if (LevelInPlay* level = Shared::LevelOfMode(); level && Game().gameMode == GameMode::GoodSort)
        level->ActiveCamera(true);
}

void ScreenLevelWin::OnDisable() {
    if (LevelInPlay* level = Shared::LevelOfMode(); level && Game().gameMode == GameMode::GoodSort)
        level->ActiveCamera(false);
    if (auto* ui = Pool::Find<UIGroup>()) ui->PanelHeader().SetColor(Color::White());
}

void ScreenLevelWin::Show() {
    ScreenUI::Show();
    // With no intro before it, the level's pause button would lead away from under the streak.
    UI().PanelHeader().SetActiveSettingPanel(false);
    isRatingLevel = PopupRating::IsDue();
    ShowWinStreak([this] { FinishWinStreak(); });
}

void ScreenLevelWin::Hide() {
    ScreenUI::Hide();
    UI().PanelHeader().SetColor(Color::White());
}

void ScreenLevelWin::SetPhase(bool isWinStreak) {
    m_panelWinStreak->SetActive(isWinStreak);
    m_panelNormal->SetActive(!isWinStreak);
}

void ScreenLevelWin::ShowWinStreak(Action OnDoneEvent) {
    const int streak = PlayerData().winStreak;
    // The tutorial's win adds nothing to the streak, so it does not count it up again.
    if (!Game().IsHaveWinStreak() || streak <= 0 || WinRewards::IsTileTutorialWin()) return Invoke(OnDoneEvent);

    levelTxt->text = fmt::format("Level {}", PlayerData().levelStuff);
    SetPhase(true);
    const Sprite sprPre = Config().winStreakConfig->GetSpriteByIndex(streak - 1, false);
    const Sprite sprNow = Config().winStreakConfig->GetSpriteByIndex(streak, false);
    const bool isLevelup = sprPre != sprNow;
    m_txtWinStreak->text = std::to_string(streak - 1);
    ShowBadge(sprPre, "streak_up");
    UI().PanelHeader().HideHeader(false);

    const Action countUp = [=, this] {
        m_txtWinStreak->text = std::to_string(streak);
        SoundController().PlaySound(Config().soundConfig->revive);
        if (isLevelup) ShowBadge(sprNow, "streak_switch");
    };
    const Action finish = [this, OnDoneEvent] {
        Invoke(OnDoneEvent);
        SetPhase(false);
        UI().PanelHeader().ShowHeader(false);
    };
    Sequence(*this)
        .InsertCallback(isLevelup ? kNewBadgeSeconds : kCountSeconds, countUp)
        .InsertCallback(kStreakSeconds, finish)
        .SurviveKillAll();
}

void ScreenLevelWin::ShowBadge(Sprite badge, const std::string& clip) {
    PanelWinStreakAnimation->sprNew = badge;
    PanelWinStreakAnimation->ChangeSprite();
    PlayThenIdle(PanelWinStreakAnimation->skeletonAnimation, clip);
}

void ScreenLevelWin::FinishWinStreak() {
    // Whatever took the player away during the streak has closed this screen: the win is paid, not shown again.
    if (IsHide()) {
        CreditWin();
        UI().UpdateGold();
        UI().PanelHeader().UpdateHammer();
        return;
    }
    ShowMain();
    // The level's gold is counted in by the coins that fly when the player leaves.
    UI().PanelHeader().UpdateGold(PlayerData().gold - m_creditedGold);
    if (!isRatingLevel) return;
    UI().popups->PopupRating().Show();
    SetActiveButtons(false);
}

void ScreenLevelWin::ShowMain() {
    ScreenUI::Show();
    SetPhase(false);
    if (Game().isHaveNavigation) AdsController().ActiveBanner(false);
    PanelHeader& header = UI().PanelHeader();
    header.ActiveBG(false);
    header.UpdateStatus();
    header.SetColor(Color::Black());

    CreditWin();

    levelTxt->text = fmt::format("Level {}", IsGoodsSort() ? PlayerData().levelStuff : PlayerData().level - 1);
    m_isClaimedGold = false;
    ArrangeButtons();
    CheckTutorial();
    ArrangeRewards();
    ShowRewards();
}

/// The win saved this as owed; paying it and saving that nothing is owed any more go into one write.
void ScreenLevelWin::CreditWin() {
    m_reward = WinRewards::TakeOwed();
    CreditPiggyBank();
    CreditEvents();
    RecordBestLevels();
    CreditTrophy();
    InitReward();
    CreditHammer();
    RaiseEvent(EventList::SAVE_DATA);
}

void ScreenLevelWin::CreditPiggyBank() {
    const bool isFed = IsGoodsSort() && PiggyBankController().IsUnlock();
    piggyBankHolder->SetActive(isFed);
    if (!isFed) return;

    const PiggyBankConfig& config = *Config().piggyBankConfig;
    PlayerSecret& player = PlayerData();
    m_btnPiggyBank->UpdateUI(config.FillRatio(player.piggyBankCoin));
    piggyCountTxt->text = fmt::format("x{}", config.goldPiggyPerlevel);
    WinRewards::PayPiggyCoins(m_reward);
}

void ScreenLevelWin::CreditEvents() {
    WinRewards::PayEventWins(m_reward);
    WinRewards::PayWheelPoints(m_reward);
}

void ScreenLevelWin::RecordBestLevels() {
    PlayerSecret& player = PlayerData();
    player.bestLevelV2 = std::max(player.bestLevelV2, player.level);
    Log::Warning(fmt::format("Best Level {}-{}-{}", player.level, player.bestLevel, player.bestLevelV2));
    if (!IsGoodsSort() || player.bestLevelStuff >= player.levelStuff) return;
    player.bestLevelStuff = player.levelStuff;
    UserSegmentController().CheckSegment();
}

void ScreenLevelWin::CreditTrophy() {
    m_numStar = 0;
    m_isNeedShowLeadboardUnlockPanel = false;
    starHolder->SetActive(false);
    if (!IsGoodsSort()) return;
    Log::Warning(fmt::format("Win best level V2,Lose Time :{}", Game().numLoseBestNormalLevel));
    if (Game().isHaveLeaderboard) ShowTrophy();
    Game().numLoseBestNormalLevel = 0;
}

/// The trophy itself was added with the win; this screen shows it and asks the home button to play its cup.
void ScreenLevelWin::ShowTrophy() {
    auto& leaderboard = FakeLeaderboardController();
    const int unlock = leaderboard.UnlockLevel();
    const int level = PlayerData().levelStuff;
    m_isNeedShowLeadboardUnlockPanel =
        level == unlock && !Game().isHaveLeaderboardV3 && !Game().isHaveEndGameLeaderboardV2;
    if (level < unlock || (Game().isHaveEndGameLeaderboard && level != unlock)) return;
    m_numStar = leaderboard.dataSave->AddStar(GameType::TripleTile, false) ? 1 : 0;
    leaderboard.dataSave->isShowClaimHome = true;
    starHolder->SetActive(m_numStar > 0);
    if (Text* count = starHolder->FindBelow<Text>()) count->text = fmt::format("x{}", m_numStar);
}

void ScreenLevelWin::InitReward() {
    if (IsGoodsSort()) Game().goldReward = Level().GoldEarn();
    const bool isActive = IsGoodsSort() ? Game().goldReward > 0 : Game().isHaveEndGameReward && PlayerData().level >= 0;
    m_creditedGold = m_reward.gold;
    m_canMultiply = m_creditedGold > 0 && !Game().isTutorial;

    coinHolder->SetActive(true);
    coinTxt->text = fmt::format("x{}", isActive ? Game().goldReward : 0);
    textClaim->text = "Next";
    if (IsShow) UI().SetActiveGroupGold(isActive);
    // Before the hammer is credited, so that its counter too waits for the flight.
    UI().UpdateGold();
    WinRewards::PayGold(m_reward);
}

void ScreenLevelWin::CreditHammer() {
    // A replay, which this marks, was owed no hammer.
    if (Game().isHaveDecoration && IsGoodsSort()) GamePlay().hasWon = false;
    WinRewards::PayHammers(m_reward);
}

void ScreenLevelWin::ArrangeButtons() {
    panelDecoration->SetActive(true);
    panelNormal->SetActive(false);
    SetActiveButtons(true);
    SetActive(btnNextNormal, false);
    SetActive(btnMapDecor, IsGoodsSort() && Game().isHaveSagaMap);
    RaycastBtns(true);
    iconNotiDaily->SetActive(Game().isNeedShowDailyNotif());
    iconNotiDailyDecor->SetActive(Game().isNeedShowDailyNotif());

    // Enabling the bar starts it, with this level's gold.
    endGameReward->SetActive(false);
    endGameReward->SetActive(m_canMultiply);

    m_objNextFree->SetActive(true);
    m_objNextGold->SetActive(false);
    m_objNextLock->SetActive(false);
    btnNext->interactable = true;
    if (!IsGoodsSort()) return;
    ShowNextPrice();
    normalLevelTxt->text = txtNormalLevelDecor->text = fmt::format("Level {}", PlayerData().sagaMapLevel);
}

/// Answers whether the player can pay it.
bool ScreenLevelWin::ShowNextPrice() {
    const bool canPay = PlayerData().IsEnoughGold(NextLevelPrice());
    m_txtNextGold->text = m_txtNextLockGold->text = std::to_string(NextLevelPrice());
    m_txtNextGold->color = canPay ? Color::White() : Color{1, 0, 0, 1};
    btnNext->interactable = canPay;
    return canPay;
}

void ScreenLevelWin::CheckTutorial() {
    if (!std::exchange(GamePlay().isTutorialLevel, false)) return;
    UI().popups->PopupDailyChallenge().isInDailyMode = false;
    PlayerData().level = PlayerData().sagaMapLevel;
    levelTxt->text = "Tutorial";
    coinHolder->SetActive(false);
}

void ScreenLevelWin::ArrangeRewards() {
    const GameMode mode = Game().gameMode;
    const bool isDaily = (Game().isHaveGoodSortMode && mode == GameMode::GoodSort) ||
                         (Game().isHaveBlindMode && mode == GameMode::BlindMode);
    objRewardDaily->SetActive(isDaily);
    // Only a hammer that was paid is shown: a tile level, the tutorial or a replay pays none.
    hammerReward->SetActive(!isDaily && Game().isHaveDecoration && m_reward.hammers > 0);
    // The day played, which is the calendar's star: an older day may be played as well as today.
    if (isDaily) levelTxt->text = ChosenDay::Current().DayText();
    ArrangeLeaderboardStrip();
}

FakeLeaderboard::PanelEndGameLeaderboard& ScreenLevelWin::PanelEndGameLeaderboard() const {
    return Game().isHaveEndGameLeaderboardV2 ? *panelEndGameLeaderboardV2 : *panelEndGameLeaderboard;
}

/// With the weekly strip the board stands between the mascot and the rewards, and flies the win's trophy, which the
/// win itself has already saved.
void ScreenLevelWin::ArrangeLeaderboardStrip() {
    const bool hasStrip = IsGoodsSort() && Game().isHaveLeaderboard && Game().isHaveEndGameLeaderboard &&
                          PlayerData().levelStuff >= FakeLeaderboardController().UnlockLevel() &&
                          FakeLeaderboardController().dataSave && FakeLeaderboardController().dataSave->weeklyPlayers;
    panelEndGameLeaderboard->node().SetActive(false);
    panelEndGameLeaderboardV2->node().SetActive(false);
    objShibaNormal->SetActive(!hasStrip);
    objShibaSmaller->SetActive(hasStrip);
    // Over the smaller mascot there is room for the level's ribbon or for the words, which the second strip prefers.
    const bool isV2 = Game().isHaveEndGameLeaderboardV2;
    m_objLevelRibbon->SetActive(!hasStrip || !isV2);
    m_objCompleteWords->SetActive(!hasStrip || isV2);
    m_objCompleteWords->SetAnchoredPosition({0, hasStrip ? kStripWordsHeight : kWordsHeight});
    if (hasStrip) PanelEndGameLeaderboard().ShowWithTrophyToLand(true);
}

void ScreenLevelWin::ShowRewards() {
    constexpr float kSeconds = 0.8f;
    // A win that earned nothing, such as the tutorial's, shows no empty panel.
    const std::initializer_list<Ref<Node>> earnings{coinHolder, hammerReward, starHolder, objRewardDaily,
                                                    piggyBankHolder};
    m_objEarnings->SetActive(
        std::ranges::any_of(earnings, [](const Ref<Node>& holder) { return holder->ActiveSelf(); }));
    canvasRewards->alpha = 0;
    tween::Fade(*canvasRewards, 1, kSeconds).SetEase(Ease::OutCubic);
    tween::Scale(canvasRewards->node().SetLocalScale(0.2f), 1, kSeconds).SetEase(Ease::OutBack);
    for (ClipPlayer& figure : m_Figures) PlayThenIdle(figure);
}

void ScreenLevelWin::SetActiveButtons(bool isActive) {
    for (const auto& button : {btnNext, btnNextNormal}) SetActive(button, isActive);
    for (const auto& button : {btnGetX2, btnGetX2Decor}) SetActive(button, isActive && m_canMultiply);
    for (const auto& button : {btnMap, btnDecor, btnMapDecor, btnNextNormalDecor}) SetActive(button, false);
}

void ScreenLevelWin::RaycastBtns(bool value) {
    for (Button& button : {btnGetX2, btnNext, btnMap, btnMapDecor, btnDecor, btnGetX2Decor, btnNextNormalDecor}) {
        button.node().Get<Image>().raycastTarget = value;
    }
}

void ScreenLevelWin::SetSeeThrough(bool isSeeThrough) {
    if (Game().gameMode != GameMode::GoodSort) return;
    canvasContent->alpha = isSeeThrough ? 0 : 1;
    canvasContent->interactable = !isSeeThrough;
    tween::KillTarget(*darkBackground);
    tween::Fade(*darkBackground, isSeeThrough ? 0 : originalAlphaBackground, 0.35f);
}

}  // namespace Qelv

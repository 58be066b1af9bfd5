/*
 * Offers to go on with a level that is about to be lost, for gold or an ad, and otherwise walks
 * the player through what giving up costs. Show resets what belongs to one visit: the continue
 * flag, the step through the warnings and the price. Both ways of paying meet in Continue, and
 * m_isPressContinue keeps a second one from counting. In BlindMode and GoodSort, closing skips the
 * warnings and leaves by way of a full-screen ad.
 */
#include "modes/goods_sort/offers/popup_count_time.h"

#include "ads/ads_controller.h"
#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/stakes.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {

using namespace StuffMode;

const PriceLadder& PopupCountTime::PricesContinue() {
    constexpr int kFirstDearLevelIndex = 104;
    if (!Game().isHaveEconomicBalance) return PRICES_CONTINUE;
    // The index counts from 0, so 103 still gets the table for levels 1 to 104, and 104 is the
    // first to get the dearer one.
    return PlayerData().levelStuff < kFirstDearLevelIndex ? PRICES_CONTINUE_ECO_1_104 : PRICES_CONTINUE_ECO_105;
}

int PopupCountTime::PriceNow() const {
    if (Game().gameMode != GameMode::GoodSort) {
        // The first continue costs the first price, the second the next, and from the third on the
        // last one stays.
        return Game().GoldValueMultiply(PriceAt(PricesContinue(), StuffMode::Board().ContinueCounter));
    }
    const bool needsRoom = Game().gameLoseType == GameLoseType::OutOfSlot;
    // In GoodSort the price is that of the helper which mends the cause of the loss, however often
    // the player has gone on.
    const HelperType help = needsRoom ? HelperType::GoodSortUnlockShelf : HelperType::BoosterAddTime;
    return Config().helperItemConfig->RequireHelperItem(help).goldPrice;
}

void PopupCountTime::Awake() {
    BasePopup::Awake();
    SetEvent(btnContinue, [this] { OnContinueAds(); });
    SetEvent(btnContinueGold, [this] { OnContinueGold(); });
    SetEvent(btnGold, OpenShop);
    btnHoldView->onPressed.Add(*this, [this](bool isDown) { isDown ? HoldViewDown() : HoldViewUp(); });
}

void PopupCountTime::Show() {
    constexpr int kMostAdContinues = 2;
    BasePopup::Show();
    m_isPressContinue = false;
    m_closeStep = 0;
    btnClose->interactable = true;
    mainPanel->SetActive(true);

    // The counter rises with every continue, by gold or by ad, so two of either kind take the ad
    // button away in a limited stuff game.
    const bool areAdsUsedUp =
        Game().IsStuffGame() && Game().isLimitContinueRA && StuffMode::Board().ContinueCounter >= kMostAdContinues;
    SetActive(btnContinue, !areAdsUsedUp);
    // Kept for the whole visit, so that the amount charged is the amount on the button.
    _continuePrice = PriceNow();
    textGoldContinue->text = std::to_string(_continuePrice);
    panelOffer->Load();
    UpdateGold();
    ShowStakes();
    ShowPage(panelOutOf);
    OrderPayButtons(btnContinueGold, btnContinue);
}

void PopupCountTime::UpdateGold() {
    textGold->text = std::to_string(PlayerData().gold);
}

void PopupCountTime::ShowStakes() {
    textGoldEarn->text = std::to_string(StuffMode::Board().GoldEarn());
    // The island's page speaks of its treasure, not of this level's gold.
    textGoldEarn2->text = IslandShareText();
    textLuckyWheelEarn->text = std::to_string(StuffMode::Board().LuckyWheelPointEarn);
    textWinStreak->text = IslandWinsText();
    textWinStreakNormal->text = std::to_string(PlayerData().WinStreak());
    panelLuckyWheel->SetActive(Game().IsHaveLuckyWheelStuff());
    panelLiveType1->SetActive(!Game().isLimitContinueRA);
    panelLiveType2->SetActive(Game().isLimitContinueRA);
}

void PopupCountTime::ShowPage(const Ref<Node>& page) {
    // Exactly the given page stays visible. A node outside these four would leave them all hidden.
    for (const auto& each : {panelOutOf, panelLive, panelWinstreak, panelTreasureIsland}) each->SetActive(each == page);
}

// --- Going on

void PopupCountTime::OnContinueGold() {
    if (m_isPressContinue) return;
    // The flag is still unset here, so the player can buy gold and press again.
    if (!PlayerData().IsEnoughGold(_continuePrice)) return OpenShop();
    PlayerData().AddGold(-_continuePrice, Game().gameMode == GameMode::Stuff ? "continue" : "dailychallenge");
    Continue(false);
}

void PopupCountTime::OnContinueAds() {
    if (m_isPressContinue) return;
    AdsController().ShowRewardAds([this] {
        // The reward arrives long after the press. By then the popup may have closed or the player
        // may have paid with gold, and a second continue must not follow.
        if (IsShow && !m_isPressContinue) Continue(true);
    });
}

void PopupCountTime::Continue(bool isAds) {
    // Set before anything else, so that a press or a late ad reward during the steps below is
    // ignored. The counter goes up before OnContinueEvent, which therefore sees the new count.
    m_isPressContinue = true;
    ++StuffMode::Board().ContinueCounter;
    OnContinueEvent(isAds);
    Hide();
}

void PopupCountTime::ReportContinue(HelperType kind, bool isAds) {
    PlayerData().AddLevelTrackingDataAuto(kind, PlayerSecret::AddType::Continue);
    Services().PushEvent(TrackingEvent::SSM_RewardAdsContinue{kind, isAds ? 1 : 2});
}

// --- Giving up

std::vector<Ref<Node>> PopupCountTime::Warnings() const {
    // The order here is the order in which the pages are shown. OnHideClick builds the list anew
    // at each press and uses m_closeStep as an index into it.
    std::vector<Ref<Node>> pages;
    if (IsLifeAtStake()) pages.push_back(panelLive);
    if (IsStreakAtStake()) pages.push_back(panelWinstreak);
    if (IsOnIslandRun()) pages.push_back(panelTreasureIsland);
    return pages;
}

void PopupCountTime::OnHideClick() {
    const GameMode mode = Game().gameMode;
    if (mode == GameMode::BlindMode || mode == GameMode::GoodSort) return LeaveDailyChallenge();
    if (mode != GameMode::Stuff) return;

    const auto warnings = Warnings();
    // Each press shows one more page, and the press after the last one gives up. With a life and a
    // streak at stake, the first press shows the life page, the second the streak page, and at the
    // third the step is 2, no longer below the size of 2, so the level is lost. With nothing at
    // stake the first press loses it at once, and no life is taken.
    if (m_closeStep < warnings.size()) return ShowPage(warnings[m_closeStep++]);
    if (!warnings.empty()) {
        if (IsOnIslandRun()) RecordLostIslandGame();
        StopBoosterClaim();
        TakeLife();
    }
    LoseLevel();
}

void PopupCountTime::LoseLevel() {
    m_closeStep = 0;
    // The base is named on purpose: a plain call would land in the override above, which starts
    // the warnings over or, when there are none, calls back here without end.
    BasePopup::OnHideClick();
    OnCloseCountTimeEvent();
    RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
}

void PopupCountTime::LeaveDailyChallenge() {
    // The popup stays up until the ad has closed, and the level must end only once.
    btnClose->interactable = false;
    // Also blocks both continue buttons and a rewarded ad still under way, since the level is
    // given up from here on.
    m_isPressContinue = true;
    OnCloseCountTimeEvent();
    if (Game().gameMode == GameMode::BlindMode) RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    const auto goHome = [this] {
        Hide();
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
    };
    const auto report = [] { ChosenDay::Current().ReportInterstitial("lose"); };
    AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, goHome, report, "dailychallenge");
}

// --- Looking at the board

void PopupCountTime::HoldViewDown() {
    mainPanel->SetActive(false);
    FadeBackdrop(0);
}

void PopupCountTime::HoldViewUp() {
    mainPanel->SetActive(true);
    FadeBackdrop(DARK_PERCENT);
}

void PopupCountTime::FadeBackdrop(float alpha) {
    // Ends a fade that is still running, so that a quick press and release don't leave two of them
    // pulling the backdrop in opposite directions.
    tween::KillTarget(*blackPanel);
    tween::Fade(*blackPanel, alpha, 0.35f).SurviveKillAll();
}

}  // namespace Qelv

#pragma once

#include "modes/goods_sort/offers/paying.h"

namespace Qelv {

class PanelOffer;

/// The base of the offers to go on with a level that would be lost, for gold or for an ad. Every continue in a level
/// costs more than the last. An offer has no countdown: it waits for an answer, and its close button leads through
/// warnings of what the loss will cost.
class PopupCountTime : public BasePopup {
public:
    static constexpr StuffMode::PriceLadder PRICES_CONTINUE{600, 900, 1200};
    static constexpr StuffMode::PriceLadder PRICES_CONTINUE_ECO_1_104{450, 950, 1450};
    static constexpr StuffMode::PriceLadder PRICES_CONTINUE_ECO_105{950, 1450, 1950};

    Ref<Node> panelOutOf, panelLive, panelLiveType1, panelLiveType2, panelWinstreak, panelTreasureIsland;
    Ref<Node> panelLuckyWheel;
    Ref<PanelOffer> panelOffer;
    /// The player's gold; the level's; on the island's page the island's that giving up forfeits; and the price.
    Ref<Text> textGold, textGoldEarn, textGoldEarn2, textLuckyWheelEarn, textGoldContinue;
    /// The wins of the island run, and the win streak.
    Ref<Text> textWinStreak, textWinStreakNormal;
    /// By ad, for gold, and to the shop.
    Ref<Button> btnContinue, btnContinueGold, btnGold;
    /// Held down, it uncovers the board.
    Ref<Button> btnHoldView;

    static const StuffMode::PriceLadder& PricesContinue();

    void Show() override;
    void OnHideClick() override;
    virtual void OnContinueGold();
    virtual void OnContinueAds();
    void UpdateGold();
    void HoldViewDown();
    void HoldViewUp();

protected:
    void Awake() override;
    /// Records that the offer was turned down.
    virtual void OnCloseCountTimeEvent() = 0;
    /// Gets the level going again.
    virtual void OnContinueEvent(bool isAds) = 0;
    /// Tells the tracking events of a continue in goods sort.
    static void ReportContinue(HelperType kind, bool isAds);

private:
    int PriceNow() const;
    void ShowStakes();
    void ShowPage(const Ref<Node>& page);
    std::vector<Ref<Node>> Warnings() const;
    void Continue(bool isAds);
    void LoseLevel();
    void LeaveDailyChallenge();
    void FadeBackdrop(float alpha);

    int _continuePrice = 0;
    bool m_isPressContinue = false;
    std::size_t m_closeStep = 0;
};

}  // namespace Qelv

#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class EffectCoinClaim;

/// A break that pays a little gold for an interstitial: in the middle of a level for a player who never buys, or on
/// the return to the game. It has no buttons, and closes when its coins have landed.
class PopupMidgameSegment : public BasePopup {
public:
    Ref<Text> m_txtGold;
    /// The popup's own gold counter, which takes the header's place.
    Ref<Text> txtGoldHeader;
    Ref<Node> m_TransCoinIconHeader;
    Ref<Qelv::EffectCoinClaim> m_EffectCoinClaim;

    /// The break in the middle of a level.
    void Show() override;
    /// `OnAdsDoneEvent` runs when the gold has been granted. Nothing happens during another break.
    void ShowAdBreak(Action OnAdsDoneEvent);
    void Hide() override;

protected:
    void OnDisable() override;

private:
    void Open(bool isAdsBreak, int gold, Action onGranted);
    void CountAdBreak();
    void GrantGold();
    bool IsNoAdsOfferDue() const;

    int m_goldEarn = 0;
    bool m_isAdsBreak = false;
    // What this opening changed, and so has to put back.
    bool m_hasPausedLevel = false, m_hasSavedHeader = false;
    Tween m_waitForAd;
};

void BuildView(PopupMidgameSegment& popup);

}  // namespace Qelv

#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The break half-way through a tile-match level. It pays a little gold for an interstitial or, while a blind level
/// has covered tiles, offers to uncover them for a rewarded ad.
class PopupMidGame : public BasePopup {
public:
    Ref<Text> txtGold, txtTitle;
    Ref<Button> btnLetPlay, btnBlindModeReveal, btnBlindModeNoThanks;
    Ref<Node> panelNormal, panelNormalContent, panelBlindMode, panelBlindModeContent;
    std::vector<std::string> lstContentTitle;

    void Show() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLetPlayClick();
    void GrantGold();
    void OnRevealClick();
    void OnNoThanksClick();

    int _rewardGold = 0;
};

void BuildView(PopupMidGame& popup);

}  // namespace Qelv

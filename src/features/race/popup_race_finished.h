#pragma once

#include <array>
#include <vector>

#include "core/player/reward.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

/// The end of a race: the player's place and what it pays. The result stays owed in the race's record until it is
/// paid, or closed when it pays nothing, so a close or a sudden end before that loses nothing.
class PopupRaceFinished : public BasePopup {
public:
    Ref<Image> imgRank;
    std::array<Sprite, 3> sprRanks;
    Ref<Node> objRankTop, objRankNormal, objTxtReward, objTxtTryNextTime;
    Ref<Text> rankTxt, txtClaim;
    Ref<Button> btnOK;
    std::vector<Reward> rewards;

    void Show() override;
    void ShowRank();

protected:
    void Awake() override;

private:
    void OnOKClick();
    /// Counts the result as paid, in the save of the payment itself.
    static void Settle(int place);
    void ReportComplete(bool isX2) const;

    int m_place = 0;
};

void BuildView(PopupRaceFinished& popup);

}  // namespace Qelv

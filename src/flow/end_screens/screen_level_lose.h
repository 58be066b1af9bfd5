#pragma once

#include "ui/framework/screen_ui.h"

namespace Qelv {

/// The screen of a failed level. The level flow doesn't open it: a lost goods-sort level starts again by itself.
class ScreenLevelLose : public ScreenUI {
public:
    Ref<Button> btnRetry, btnContinue, btnMap, btnHome;
    Ref<Text> levelTxt, nextGoldtxt, textOutOfTime;
    Ref<Node> lockModeBanner, mormalModeBanner, stuffOutTimeBanner, stuffOutSlotBanner;
    Ref<Node> m_objNextFree, m_objNextGold, iconNotiDaily;
    /// The tile-match level of the last loss. Changing it makes the next loss there count as a first one again, which
    /// may be continued for free.
    int lastLevel = 0;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowGoodsSortLoss();
    void ShowTileMatchLoss();
    static int RetryPrice();
    void OnRetryClick();
    static void RetryGoodsSort();
    void RetryTileMatch();
    void RetryDailyChallenge();
    void OnContinueClick();
    void OnHomeClick();
    void OnMapClick();

    bool m_canContinue = false;
};

void BuildView(ScreenLevelLose& screen);

}  // namespace Qelv

/*
 * Builds the exit warning from the same pages as the continue offers, with a button to give up and
 * one to play on. PopupExitLevel decides which page shows.
 */
#include "modes/goods_sort/offers/offer_widgets.h"
#include "modes/goods_sort/screens/popup_exit_level.h"

namespace Qelv {

void BuildView(PopupExitLevel& popup) {
    // Without a close button, the player answers with one of the two buttons below, and both
    // answers are reported.
    const auto dialog = kit::Dialog(popup, "Give up?", {.close = false});

    const auto warnings = StuffMode::AddWarnings(dialog);
    popup.m_panelLive = warnings.life;
    popup.m_panelLive1 = warnings.lifeWording1;
    popup.m_panelLive2 = warnings.lifeWording2;
    popup.m_panelWinstreak = warnings.streak;
    popup.m_panelIsland = warnings.island;
    popup.m_panelLuckyWheel = warnings.wheel;
    popup.textGoldEarn = warnings.gold;
    popup.textGoldEarn2 = warnings.islandGold;
    popup.textLuckyWheelPointEarn = warnings.wheelPoints;
    // The island's wins go to textWinStreak, the streak itself to textWinStreakNormal.
    popup.textWinStreak = warnings.islandWins;
    popup.textWinStreakNormal = warnings.streakLength;

    const auto buttons = dialog.Row();
    popup.btnExit = buttons.Button("btnExit", theme::Red, "Give up");
    popup.btnPlay = buttons.Button("btnPlay", theme::Green, "Play on");
}

}  // namespace Qelv

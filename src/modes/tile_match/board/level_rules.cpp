/*
 * Holds the tile-match decisions that need no board: gold, the continue offer, the mid-game popup,
 * the extra tray slots and the blind reveal. Each function works only from its arguments and
 * changes nothing.
 */
#include "modes/tile_match/board/level_rules.h"

namespace Qelv::TileMatch {

int LevelGold(int draw, bool isWonBefore) {
    // The division drops the remainder, so a draw of 99 pays 19 on a level won before.
    return isWonBefore ? draw / 5 : draw;
}

bool IsContinueOffered(const ContinueCheck& check) {
    if (check.isAllLock || !check.isHaveTileReturn || !check.canUseTileReturn) return false;
    return check.isReturnButtonInteractable || check.playerLevel > 4 || check.isInDailyMode;
}

bool IsMidGamePopupDue(const MidGameCheck& check) {
    if (!check.isHavePopupMidGame && !check.isHaveBlindLevel) return false;
    if (check.levelTracking < 5 || check.isShowedPopupMidGame || check.totalTile <= 0) return false;
    // Exactly half is not yet due: with 80 tiles in all, 40 left gives false and 39 gives true.
    // The check above keeps the divisor over zero.
    return static_cast<float>(check.boardTiles) / static_cast<float>(check.totalTile) < 0.5f;
}

// Under the second rule the button moves along with each slot bought: on slot 0 at first, on slot
// 1 after one, and gone after two.
ExtraSlotLayout SlotSmartLayout(bool isShowExtraSlot, bool haveAddSlotV2, int numAddSlot) {
    if (!isShowExtraSlot) return {};
    if (!haveAddSlotV2) return {true, false, 0};
    if (numAddSlot > 1) return {true, true, -1};
    if (numAddSlot == 1) return {true, true, 1};
    return {true, false, 0};
}

ExtraSlotStart ExtraSlotsAtStart(const ExtraSlotStartCheck& check) {
    // With the feature off the old count is passed through untouched, while a tutorial or a locked
    // skill resets it to 0.
    if (!check.haveAddSlot) return {false, false, check.numAddSlotLastTime};
    if (check.isTutorial || !check.haveUnlockAddSlotSkill) return {};
    ExtraSlotStart start{true, false, check.numAddSlotLastTime};
    if (check.isHaveAddSlotRuleV2) {
        start.numAddSlotLastTime = 0;
        return start;
    }
    // The slots carry over to another try of the same level, and back to the best level on which they were bought.
    const bool isReplay = check.level == check.lastLevel && check.numAddSlotLastTime > 0;
    const bool isBest = check.level == check.bestLevel && check.bestLevelHaveExtraSlot && !check.isInDailyMode;
    if (!isReplay && !isBest) {
        start.numAddSlotLastTime = 0;
        return start;
    }
    if (check.level == check.bestLevel && check.bestLevelHaveExtraSlot) {
        start.numAddSlotLastTime = check.numAddSlotLastTimeBestLevel;
    }
    start.isRestored = true;
    return start;
}

int BlindRevealCount(int blindTiles) {
    // 5 blind tiles give 3 and 4 give 2.
    return blindTiles > 0 ? (blindTiles + 1) / 2 : 0;
}

}  // namespace Qelv::TileMatch

#pragma once

namespace Qelv::TileMatch {

/// The gold a level pays: a draw from 60 to 99, and a fifth of it on a level won before.
int LevelGold(int draw, bool isWonBefore);

/// What decides whether a lost level first offers to return tiles and go on.
struct ContinueCheck {
    /// Lost because every board tile is iced.
    bool isAllLock = false;
    bool isHaveTileReturn = false;
    bool canUseTileReturn = false;
    bool isReturnButtonInteractable = false;
    int playerLevel = 1;
    bool isInDailyMode = false;
};
bool IsContinueOffered(const ContinueCheck& check);

/// What decides the once-a-level popup half-way through.
struct MidGameCheck {
    bool isHavePopupMidGame = false;
    bool isHaveBlindLevel = false;
    int levelTracking = 0;
    bool isShowedPopupMidGame = false;
    int boardTiles = 0;
    /// The level's tiles, stacks included; before a level is laid out there are none, and nothing is due.
    int totalTile = 0;
};
bool IsMidGamePopupDue(const MidGameCheck& check);

/// Which extra tray slots show, and which one carries the add button (-1 for none).
struct ExtraSlotLayout {
    bool isFirstShown = false;
    bool isSecondShown = false;
    int slotWithButton = -1;
    bool operator==(const ExtraSlotLayout&) const = default;
};
ExtraSlotLayout SlotSmartLayout(bool isShowExtraSlot, bool haveAddSlotV2, int numAddSlot);

/// What a level start knows of the extra slots: the flags, and what the last tries left behind.
struct ExtraSlotStartCheck {
    bool haveAddSlot = false;
    bool isTutorial = false;
    bool haveUnlockAddSlotSkill = false;
    bool isHaveAddSlotRuleV2 = false;
    bool isInDailyMode = false;
    int level = 1;
    int lastLevel = 0;
    int numAddSlotLastTime = 0;
    int bestLevel = 0;
    bool bestLevelHaveExtraSlot = false;
    int numAddSlotLastTimeBestLevel = 0;
};
/// How a level starts with its extra slots: whether they are offered, whether those paid for on the last try of
/// this level (or on the best level) come back at once, and the count carried on.
struct ExtraSlotStart {
    bool isShowExtraSlot = false;
    bool isRestored = false;
    int numAddSlotLastTime = 0;
    bool operator==(const ExtraSlotStart&) const = default;
};
ExtraSlotStart ExtraSlotsAtStart(const ExtraSlotStartCheck& check);
/// The extra slots there are: the second only with the second slot rule.
constexpr int MaxExtraSlots(bool haveAddSlotV2) {
    return haveAddSlotV2 ? 2 : 1;
}

/// Half the blind tiles, rounded up, lose their covers.
int BlindRevealCount(int blindTiles);

/// The tray shows its warning above this many tiles, and its tiles pulse from the second number on.
constexpr int kWarningShownAbove = 4;
constexpr int kWarningPulseFrom = 6;
/// Seconds between two pulses while the tray stays that full. One repetition is scheduled at a time.
constexpr float kWarningRepeat = 4;

}  // namespace Qelv::TileMatch

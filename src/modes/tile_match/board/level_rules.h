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

/// Half the blind tiles, rounded up, lose their covers.
int BlindRevealCount(int blindTiles);

/// The tray shows its warning above this many tiles, and its tiles pulse from the second number on.
constexpr int kWarningShownAbove = 4;
constexpr int kWarningPulseFrom = 6;
/// Seconds between two pulses while the tray stays that full. One repetition is scheduled at a time.
constexpr float kWarningRepeat = 4;

}  // namespace Qelv::TileMatch

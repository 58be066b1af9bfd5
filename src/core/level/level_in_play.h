#pragma once

#include "core/state/game_enums.h"

namespace engine {
class Node;
}

namespace Qelv {

/// What the rest of the game asks of the level being played, whatever its mode: the end screens, the header, the
/// tracking events, the popups that pause it or leave it, and the game-flow controller. Each mode's board implements
/// it by forwarding to its own members, and the gameplay root hands out the one in play as `Shared::Level()`. Nothing
/// outside a mode's folder needs to know its board.
class LevelInPlay {
public:
    virtual ~LevelInPlay() = default;

    /// Whether this board plays levels of that mode. Goods sort plays its own and the blind days.
    virtual bool PlaysMode(GameMode mode) const = 0;
    /// Whether this level is a day of the daily challenge (a blind day or a good-sort day) rather than one of the
    /// player's own run: it leads home when it ends, and its gold is the challenge's.
    virtual bool IsDailyChallengeDay() const = 0;

    // Starting and closing
    /// Builds that level and waits for the start, which comes from the start popup or at once.
    virtual void SetNewLevel(int level) = 0;
    /// Starts the clock once the start popup has gone.
    virtual void StartGameManual() = 0;
    /// One of the boosters chosen before the start: Boosterx2Gold, BoosterAddTime or BoosterSuperWand.
    virtual void UseStartBooster(HelperType booster) = 0;
    /// The level is won or lost: it stops and takes stock.
    virtual void OnGameOver(bool isWin) = 0;
    /// Ends a level that is given up or replayed.
    virtual void Abandon() = 0;
    /// Ends a level at once, as when the lives run out.
    virtual void ForceQuit() = 0;

    // Pausing
    virtual bool IsPauseGame() const = 0;
    virtual void OnPauseGame(bool isPause) = 0;
    /// Puts the level's clock back in the header.
    virtual void ShowTimeHeader() = 0;
    /// Drops the combo that is building.
    virtual void ResetCombo() = 0;
    /// The player's gold changed: the level's buttons that cost gold look again.
    virtual void CheckGold() = 0;
    /// Lives or helpers were bought: the level's buttons show their counts and prices again.
    virtual void UpdateButtons() = 0;
    /// The player's gold changed: the level's offers show it again.
    virtual void UpdateOfferGold() = 0;
    /// Holds the level's buttons while a booster flies in at the start.
    virtual void LockButtons(bool isLocked) = 0;
    /// Where the gold booster flies to.
    virtual engine::Node& GoldEarnTarget() = 0;

    // Figures that the end screens and the game-over events carry
    /// From 0 to 1.
    virtual float CompletePercentage() const = 0;
    /// Whole seconds played.
    virtual int TimeInGame() const = 0;
    virtual int GoldEarn() const = 0;
    virtual int LuckyWheelPoints() const = 0;
    /// Helpers used for a hint.
    virtual int HintsUsed() const = 0;
    /// Empty shelves bought in this level.
    virtual int ShelvesUnlocked() const = 0;
    /// Tiles not cleared yet, on a board that counts them.
    virtual int TileCount() const { return 0; }
    /// Every tile left on the board is frozen in ice, so that none can be played; a board with none left isn't.
    virtual bool IsAllLock() const { return false; }

    // Blind levels, where tiles hide their faces until they lie open
    virtual bool IsHaveHiddenTile() const { return false; }
    /// Shows half the hidden faces, rounded up, for good.
    virtual void BlindModeReveal() {}

    // The gameplay root's, which every mode shares
    /// The root switches on the camera of the board that plays the current mode, and the others off.
    virtual void ActiveCamera(bool isActive) = 0;
    /// Whether a win screen holds the game at this moment.
    virtual bool IsWin() const = 0;
    /// The level's number in the tracking events.
    virtual int TrackingId() const = 0;
};

}  // namespace Qelv

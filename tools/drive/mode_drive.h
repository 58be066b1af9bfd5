#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "driver.h"

namespace Qelv {

class Gallery;

struct SolveResult {
    /// On the deal the level began with. A level won only once it was dealt again is not won.
    bool won = false;
    /// Drags made, over all deals.
    int moves = 0;
    int deals = 1;
};

/// What the driver asks of one mode: its bot, its level for `state`, what the monkey and the watchman know of its
/// board, and its gallery pictures. Each mode's folder has a `drive/` part that implements it, which is built into
/// the driver only, and `tools/drive/drive_modes.cpp` lists them, one line each. The rest of the driver never names
/// a board.
class ModeDrive {
public:
    /// Something that must never be while this mode's level is up, as the watchman checks it.
    struct Rule {
        std::string_view complaint;
        bool (*isBroken)();
        /// How long it may seem so while things are changing over.
        float seconds;
    };

    virtual ~ModeDrive() = default;

    // The level
    /// Whether this mode plays levels of that game mode.
    virtual bool PlaysMode(GameMode mode) const = 0;
    /// Its board is up with a level begun on it, whether or not it runs at this moment.
    virtual bool HasLevel() const = 0;
    /// Its board is up, and neither paused, over nor under a popup or an ad.
    virtual bool IsLevelRunning() const = 0;
    /// The class name of its in-level screen, as `Driver::Showing` names it.
    virtual std::string_view LevelScreen() const = 0;
    /// The level as `state` answers it: one value. Only while `HasLevel`.
    virtual void WriteLevel(engine::JsonWriter& answer) const = 0;
    /// Seconds left on the level's clock.
    virtual float SecondsLeft() const = 0;
    /// What a level won for the end screens' pictures brings.
    virtual void SetGoldEarned(int gold) = 0;

    // Playing
    /// Starts the player's next level of this mode without the level-start popup, and puts away what it opens with.
    virtual void StartLevel(Driver& driver) = 0;
    /// Plays the running level to its end, as `solve` does.
    virtual SolveResult Solve(Driver& driver) = 0;
    /// Plays on for at most this many moves, and stops as soon as the last piece is let go.
    virtual void PlayMoves(Driver& driver, int most) = 0;
    /// Window pixels over the places of the board that hold a piece, or else those that are free.
    virtual std::vector<Vec2> Places(bool isTaken) const = 0;
    /// Whether a finger can lift a piece now. It tries, and puts the piece back where it was.
    virtual bool CanLiftAPiece(Driver& driver) = 0;

    /// The watchman's rules of this mode, besides those of every level.
    virtual std::span<const Rule> Rules() const = 0;
    virtual void AddPictures(Gallery& gallery) const = 0;
};

/// Every mode that the driver can play, the main one first.
std::span<ModeDrive* const> DriveModes();

}  // namespace Qelv

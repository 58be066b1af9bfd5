#pragma once

#include <span>
#include <string>

namespace Qelv {

class Game;

/// What the test of one date does to the game.
struct ABTestActions {
    int date;
    /// Whether the test's outcome also reaches players who were assigned to older tests.
    bool isOverride;
    /// The outcome, for everybody who is past the test. Either action may be null.
    void (*result)(Game& game);
    /// One variant, for the players who are in the test.
    void (*update)(Game& game, int variant);
};

/// The two lines of tests, each from the latest date down.
std::span<const ABTestActions> AndroidTestActions();
std::span<const ABTestActions> IosTestActions();

/// Runs the action of that name ("ResultAb" or "UpdateAb" and a date) when there is one.
void RunTestAction(std::span<const ABTestActions> table, const std::string& name, Game& game, int variant);

}  // namespace Qelv

/*
 * Passes calls that concern any level on to the right entry of DriveModes. Solving goes by which
 * mode has a level up, playing moves by which one is running, and starting by the current game
 * mode. Where several modes would fit, the first in the list is taken.
 */
#include "level_bot.h"

#include <algorithm>

#include "core/core.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

ModeDrive* ModeOfLevel() {
    const auto modes = DriveModes();
    const auto found = std::ranges::find_if(modes, [](const ModeDrive* mode) { return mode->HasLevel(); });
    return found == modes.end() ? nullptr : *found;
}

ModeDrive& ModeOfGame() {
    const auto modes = DriveModes();
    const auto plays = [](const ModeDrive* mode) { return mode->PlaysMode(Shared::Game().gameMode); };
    const auto found = std::ranges::find_if(modes, plays);
    // Falls back to the front entry, so the list of modes must not be empty.
    return found == modes.end() ? *modes.front() : **found;
}

SolveResult SolveLevel(Driver& driver) {
    // With no level up, the mode of the moment says so in its own words.
    ModeDrive* mode = ModeOfLevel();
    return (mode ? *mode : ModeOfGame()).Solve(driver);
}

void PlayMoves(Driver& driver, int most) {
    const auto modes = DriveModes();
    const auto running = std::ranges::find_if(modes, [](const ModeDrive* mode) { return mode->IsLevelRunning(); });
    // With nothing running, a paused level included, this does nothing, whereas SolveLevel still
    // hands the call to a mode.
    if (running != modes.end()) (*running)->PlayMoves(driver, most);
}

bool IsLevelRunning() {
    return std::ranges::any_of(DriveModes(), [](const ModeDrive* mode) { return mode->IsLevelRunning(); });
}

bool IsLevelOnScreen() {
    UIGroup& ui = Shared::UI();
    return std::ranges::any_of(DriveModes(), [&](const ModeDrive* mode) { return ui.IsShowing(mode->LevelScreen()); });
}

void StartLevel(Driver& driver) {
    ModeOfGame().StartLevel(driver);
}

}  // namespace Qelv

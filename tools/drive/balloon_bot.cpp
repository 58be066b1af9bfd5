/*
 * Plays a balloon level through the driver as a player would, by tapping and dragging. Each round
 * waits until the board takes taps, picks a balloon that can really be hit, taps it and waits for
 * it to reach the tray. If none can be hit, it turns the view and looks again.
 */
#include "balloon_bot.h"

#include <map>

#include "core/core.h"
#include "engine/input/hit_test.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/group_balloon.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using namespace MatchBalloon;

constexpr int kMostTaps = 1000;

GroupBalloon& Board() {
    return Pool::Require<GroupBalloon>();
}

bool IsOver() {
    return Board().stateGamePlay != StateGame::Play;
}

bool CanTap() {
    return Board().IsTapOpen() && !Shared::UI().IsShowPopups() && !Application::IsFrozen();
}

/// The kinds in the tray, and those still to be tapped.
std::map<TypeBall, int> Count(bool inTray) {
    std::map<TypeBall, int> counts;
    if (inTray) {
        for (const Ref<Balloon>& held : Board().listResultBalloon) {
            if (held) ++counts[held->typeBalloon];
        }
        return counts;
    }
    for (const Ref<Balloon>& balloon : Board().listBalloon) {
        if (balloon && balloon->node().ActiveInHierarchy() && balloon->stateBalloon != StateBalloon::InListResult) {
            ++counts[balloon->typeBalloon];
        }
    }
    return counts;
}

Balloon* Choose() {
    // Grouped by kind, since the choice is between kinds; within one, the first balloon found will
    // do.
    std::map<TypeBall, std::vector<Balloon*>> reachable;
    for (const Ref<Balloon>& balloon : Board().listBalloon) {
        if (balloon && IsInReach(*balloon)) reachable[balloon->typeBalloon].push_back(balloon.Get());
    }
    if (reachable.empty()) return nullptr;
    const std::map<TypeBall, int> tray = Count(true);
    const auto inTray = [&tray](TypeBall type) { return tray.contains(type) ? tray.at(type) : 0; };
    Balloon* best = nullptr;
    int bestScore = -1;
    for (const auto& [type, balloons] : reachable) {
        // With two held and one in reach, a kind scores 200 + 50 + 1 = 251. One held and one in
        // reach gives 101, which still beats a kind with none held and five in reach, at 55.
        const int held = inTray(type);
        // Finishing a kind in the tray frees room; one that can be finished from what is in reach comes next.
        const int score =
            held * 100 + (held + static_cast<int>(balloons.size()) >= 3 ? 50 : 0) + static_cast<int>(balloons.size());
        // Every score is at least 1, so the first kind always beats the starting -1. On a tie the
        // earlier kind stays.
        if (score > bestScore) bestScore = score, best = balloons.front();
    }
    return best;
}

}  // namespace

// Converted to window coordinates for the driver, whereas IsInReach stays in screen coordinates
// for its hit tests.
Vec2 PixelOf(const Balloon& balloon) {
    return Screen::ToWindow(Vec2(Board().mainCamera3D->WorldToScreen(balloon.node().Position())));
}

bool IsInReach(const Balloon& balloon) {
    if (!balloon.node().ActiveInHierarchy() || !balloon.CapsCollider->IsActiveAndEnabled()) return false;
    if (balloon.stateBalloon == StateBalloon::InListResult || balloon.node().Parent() != Board().ballParent.Get()) {
        return false;
    }
    const Vec2 point = Vec2(Board().mainCamera3D->WorldToScreen(balloon.node().Position()));
    // The centre must be on the screen with no UI graphic over it, and the collider hit there must
    // be the balloon's own rather than that of one in front.
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || GraphicAt(point)) return false;
    return ColliderAt(point) == &balloon.node();
}

BalloonSolveResult SolveBalloonLevel(Driver& driver) {
    BalloonSolveResult result;
    while (result.moves < kMostTaps) {
        // Gives up when the board stays closed to taps for the whole wait, and also stops once the
        // game is over.
        if (!driver.WaitUntil([] { return IsOver() || CanTap(); }, 30) || IsOver()) break;
        Balloon* balloon = Choose();
        if (!balloon) {
            // All that is left hides behind something: turn the view a little and look again.
            const Vec2 middle = Screen::WindowSize() * 0.5f;
            driver.Drag(middle, middle + Vec2(Screen::WindowSize().x * 0.15f, 0));
            driver.Wait(0.3f);
            continue;
        }
        // A Ref rather than the bare pointer, because the balloon may be gone while the wait below
        // runs; it then tests as false and ends the wait.
        const Ref<Balloon> tapped(balloon);
        driver.TapAt(PixelOf(*balloon));
        ++result.moves;
        driver.WaitUntil([&tapped] { return !tapped || tapped->stateBalloon == StateBalloon::InListResult; }, 2);
    }
    // The result of the last tap may come a little later. If it does not come in time, the level
    // counts as not won.
    driver.WaitUntil([] { return IsOver(); }, 10);
    result.won = Board().stateGamePlay == StateGame::Win;
    return result;
}

}  // namespace Qelv

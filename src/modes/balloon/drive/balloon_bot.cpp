#include "modes/balloon/drive/balloon_bot.h"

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
/// Slots left free for kinds that can be finished, and the turns of the view tried before starting a kind anyway.
constexpr int kSlotsToKeep = 3, kTurns = 8;

GroupBalloon& Board() {
    return Pool::Require<GroupBalloon>();
}

bool IsOver() {
    return Board().stateGamePlay != StateGame::Play;
}

bool CanTap() {
    return IsBalloonRunning();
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

/// A balloon of the kind that the tray and what is in reach can finish, the one nearest done first. With
/// `mayStart`, one that only starts a kind will do when none can be finished.
Balloon* Choose(bool mayStart) {
    std::map<TypeBall, std::vector<Balloon*>> reachable;
    for (const Ref<Balloon>& balloon : Board().listBalloon) {
        if (balloon && IsInReach(*balloon)) reachable[balloon->typeBalloon].push_back(balloon.Get());
    }
    const std::map<TypeBall, int> tray = Count(true);
    const auto inTray = [&tray](TypeBall type) { return tray.contains(type) ? tray.at(type) : 0; };
    Balloon* best = nullptr;
    int bestScore = -1;
    for (const auto& [type, balloons] : reachable) {
        const int held = inTray(type), inReach = static_cast<int>(balloons.size());
        const bool canFinish = held + inReach >= 3;
        if (!canFinish && !mayStart) continue;
        // A group first, as it lets out more balloons to reach.
        const auto group = std::ranges::find(balloons, StateBalloon::IsBalloonGroup, &Balloon::stateBalloon);
        const int score = (canFinish ? 1000 : 0) + held * 100 + inReach;
        if (score > bestScore) bestScore = score, best = group != balloons.end() ? *group : balloons.front();
    }
    return best;
}

int FreeSlots() {
    return static_cast<int>(std::ranges::count(Board().listResultBalloon, Ref<Balloon>()));
}

}  // namespace

bool IsBalloonRunning() {
    const auto* board = Pool::Find<GroupBalloon>();
    return board && board->node().ActiveInHierarchy() && board->IsTapOpen() && !Shared::UI().IsShowPopups() &&
           !Application::IsFrozen();
}

Vec2 PixelOf(const Balloon& balloon) {
    return Screen::ToWindow(Vec2(Board().mainCamera3D->WorldToScreen(balloon.node().Position())));
}

bool IsInReach(const Balloon& balloon) {
    if (!balloon.node().ActiveInHierarchy() || !balloon.CapsCollider->IsActiveAndEnabled()) return false;
    if (balloon.stateBalloon == StateBalloon::InListResult || balloon.node().Parent() != Board().ballParent.Get()) {
        return false;
    }
    const Vec2 point = Vec2(Board().mainCamera3D->WorldToScreen(balloon.node().Position()));
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || GraphicAt(point)) return false;
    return ColliderAt(point) == &balloon.node();
}

SolveResult SolveBalloonLevel(Driver& driver) {
    SolveResult result;
    while (result.moves < kMostTaps) {
        if (!driver.WaitUntil([] { return IsOver() || CanTap(); }, 30) || IsOver()) break;
        // Only a kind that can be finished is started while the tray is nearly full; turning the view may bring one
        // into reach.
        Balloon* balloon = Choose(FreeSlots() > kSlotsToKeep);
        for (int turn = 0; !balloon && turn < kTurns; ++turn) {
            const Vec2 middle = Screen::WindowSize() * Vec2(0.5f, 0.35f);
            driver.Drag(middle, middle + Vec2(Screen::WindowSize().x * 0.12f, 0));
            driver.Wait(0.4f);
            balloon = Choose(false);
        }
        if (!balloon) balloon = Choose(true);
        if (!balloon) {
            driver.Wait(0.3f);
            continue;
        }
        const Ref<Balloon> tapped(balloon);
        driver.TapAt(PixelOf(*balloon));
        ++result.moves;
        driver.WaitUntil([&tapped] { return !tapped || tapped->stateBalloon == StateBalloon::InListResult; }, 2);
    }
    driver.WaitUntil([] { return IsOver(); }, 10);
    result.won = Board().stateGamePlay == StateGame::Win;
    return result;
}

}  // namespace Qelv

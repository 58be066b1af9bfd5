/*
 * Answers the generic driver's questions from the pooled board and screen, and plays levels by
 * starting them through the game's event and tapping balloons. Two tests of readiness are kept
 * apart: BoardUp asks only for a board whose own node is active, while IsBalloonRunning also asks
 * that it takes taps with nothing over it.
 */
#include "modes/balloon/drive/balloon_drive.h"

#include "core/core.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/drive/balloon_bot.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"

namespace Qelv {
namespace {

using namespace MatchBalloon;

const GroupBalloon* BoardUp() {
    const auto* board = Pool::Find<GroupBalloon>();
    return board && board->node().ActiveSelf() ? board : nullptr;
}

/// A balloon that is neither cleared nor in the tray stays on the board.
bool HasKindsLeftOver() {
    const GroupBalloon* board = BoardUp();
    // Counts are judged only while the board takes taps; at other times the rule reports nothing.
    if (!board || !IsBalloonRunning()) return false;
    // With a target of 9, a count of 6 passes, 7 fails by its remainder of 1, and 12 fails by
    // exceeding the target.
    return board->numberPointSucces % 3 != 0 || board->numberPointSucces > board->numberBalloonTarget;
}

constexpr ModeDrive::Rule kRules[] = {
    {"the balloons cleared don't come in threes", HasKindsLeftOver, 2},
};

class Balloons final : public ModeDrive {
public:
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::Balloon; }
    bool HasLevel() const override { return BoardUp() && BoardUp()->stateGamePlay == StateGame::Play; }
    bool IsLevelRunning() const override { return IsBalloonRunning(); }
    std::string_view LevelScreen() const override { return ClassNameOf<ScreenInGameBalloon>(); }
    void WriteLevel(engine::JsonWriter& answer) const override {
        answer.Integer(Pool::Require<GroupBalloon>().BalloonLevel());
    }
    float SecondsLeft() const override { return Pool::Require<ScreenInGameBalloon>().Counter(); }
    void SetGoldEarned(int gold) override { Shared::Game().goldReward = gold; }

    void StartLevel(Driver& driver) override {
        // The second value is the level, so this starts level 1 each time.
        RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON, {nullptr, 1});
        driver.WaitUntil([] { return IsBalloonRunning(); });
    }
    SolveResult Solve(Driver& driver) override { return SolveBalloonLevel(driver); }
    // Taps the first balloon in reach whatever its kind, so unlike Solve it may fill the tray with
    // kinds that don't match. A round with nothing in reach still counts, which bounds the loop by
    // `most`.
    void PlayMoves(Driver& driver, int most) override {
        for (int move = 0; move < most && IsBalloonRunning(); ++move) {
            for (const Ref<Balloon>& balloon : Pool::Require<GroupBalloon>().listBalloon) {
                if (!IsInReach(*balloon)) continue;
                driver.TapAt(PixelOf(*balloon));
                break;
            }
            // If the board still takes no taps after this wait, the loop's condition ends the
            // play.
            driver.WaitUntil([] { return IsBalloonRunning(); }, 2);
        }
    }
    std::vector<Vec2> Places(bool isTaken) const override {
        std::vector<Vec2> places;
        // Only taken places are reported, so asking for the others gives an empty list.
        if (!BoardUp() || !isTaken) return places;
        for (const Ref<Balloon>& balloon : BoardUp()->listBalloon) {
            if (IsInReach(*balloon)) places.push_back(PixelOf(*balloon));
        }
        return places;
    }
    /// Balloons are tapped, never lifted.
    bool CanLiftAPiece(Driver& /*driver*/) override { return false; }

    std::span<const Rule> Rules() const override { return kRules; }
    void AddPictures(Gallery& gallery) const override { AddBalloonPictures(gallery); }
};

}  // namespace

ModeDrive& BalloonDrive() {
    static Balloons drive;
    return drive;
}

}  // namespace Qelv

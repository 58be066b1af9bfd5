// The largest tile-match board, played by taps while tiles fly and triples clear.

#include "core/core.h"
#include "game/boards.h"
#include "measure.h"
#include "modes/tile_match/drive/tile_match_bot.h"
#include "modes/tile_match/play/tile_match_group.h"

namespace bench {
namespace {

using namespace Qelv;

TileMatchGroup& Board() {
    return Pool::Require<TileMatchGroup>();
}

/// The level of the set in play with the most tiles.
constexpr int kFullestLevel = 100;

/// The board is built as the level starts, and its layers slide in during the frames after.
double StartLargestBoard(Driver& driver) {
    constexpr int kStartFrames = 90;
    Shared::PlayerData().level = kFullestLevel;
    DealNextStartAsFirstPlay();
    std::vector<double> start{Timed([] { RaiseEvent(EventList::GamePlay::NEW_GAME); })};
    for (int frame = 0; frame < kStartFrames; ++frame) start.push_back(Timed([&] { driver.Frame(); }));
    driver.WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; });
    return Percentile(start, 100);
}

/// The open tile whose face the tray holds most of, so that triples clear and the tray never fills; -1 when none.
int BestTile() {
    const auto& rules = *Board().Board();
    const std::vector<int> tray = rules.TrayIds();
    int best = -1, bestHeld = -1;
    for (int tile : rules.Board()) {
        if (!Board().IsTappable(tile)) continue;
        const int held = static_cast<int>(std::ranges::count(tray, rules.TileAt(tile).placed.id));
        if (held > bestHeld) best = tile, bestHeld = held;
    }
    return best;
}

void TapTiles(Driver& driver, const Action& frame) {
    constexpr int kTaps = 9, kFramesPerTap = 8;
    int taps = 0;
    for (; taps < kTaps && Board().isPlaying; ++taps) {
        const int tile = BestTile();
        if (tile < 0) break;
        driver.TapAt(TilePixel(tile));
        for (int step = 0; step < kFramesPerTap; ++step) frame();
    }
    if (taps < kTaps) engine::Fail("the largest board took only " + std::to_string(taps) + " taps");
}

}  // namespace

const ModeBoards kTilesBoards("tiles", {.homeLevel = 160, .start = StartLargestBoard, .play = TapTiles});

}  // namespace bench

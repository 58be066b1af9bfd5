// The largest tile-match board, played by taps while tiles fly and triples clear.

#include "core/core.h"
#include "engine/render/screenshot.h"
#include "game/measurements.h"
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

void MeasureTileLevel(const std::string& folder) {
    constexpr int kStartFrames = 90, kTaps = 9, kFramesPerTap = 8;
    Driver driver({.dataDir = folder, .durableSaves = true});
    driver.SkipToLevel(160);
    Shared::PlayerData().level = kFullestLevel;
    Shared::PlayerData().countPlayLevel = 1;
    // The board is built as the level starts, and its layers slide in during the frames after.
    std::vector<double> start{Timed([] { RaiseEvent(EventList::GamePlay::NEW_GAME); })};
    for (int frame = 0; frame < kStartFrames; ++frame) start.push_back(Timed([&] { driver.Frame(); }));
    driver.WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; });

    std::vector<double> frames;
    int drawCalls = CountDrawCalls();
    int taps = 0;
    for (int tap = 0; tap < kTaps && Board().isPlaying; ++tap) {
        // The open tile whose face the tray holds most of, so that triples clear and the tray never fills.
        const auto& rules = *Board().Board();
        const std::vector<int> tray = rules.TrayIds();
        int best = -1, bestHeld = -1;
        for (int tile : rules.Board()) {
            if (!Board().IsTappable(tile)) continue;
            const int held = static_cast<int>(std::ranges::count(tray, rules.TileAt(tile).placed.id));
            if (held > bestHeld) best = tile, bestHeld = held;
        }
        if (best < 0) break;
        driver.TapAt(TilePixel(best));
        ++taps;
        for (int frame = 0; frame < kFramesPerTap; ++frame) {
            frames.push_back(Timed([&] { driver.Frame(); }));
            drawCalls = std::max(drawCalls, CountDrawCalls());
        }
    }
    if (taps < kTaps) engine::Fail("the largest board took only " + std::to_string(taps) + " taps");
    Report("tileTiles", static_cast<double>(Board().Board()->Tiles().size()));
    Report("tileWork", Percentile(frames, 99));
    Report("tileBuild", Percentile(start, 100));
    Report("tileDrawCalls", drawCalls);
}

}  // namespace

const ModeMeasurement kTilesRow("tiles", MeasureTileLevel);

}  // namespace bench

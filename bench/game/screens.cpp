// Every picture of the gallery.

#include <map>

#include "engine/render/screenshot.h"
#include "gallery/gallery.h"
#include "game/measurements.h"
#include "measure.h"

namespace bench {

void MeasureScreens(const std::string& folder) {
    // The screens a player spends the most time on, by their names in the gallery.
    const std::map<std::string, const char*> named = {
        {"ScreenDecoration", "layersHome"}, {"ScreenLevelWin", "layersWin"}, {"PopupShop", "layersShop"}};
    Qelv::Driver driver({.dataDir = folder});
    int most = 0;
    double mostLayers = 0;
    // Each picture is counted over a few frames, as a window draws it, so that what stands is counted as its snapshot
    // and what moves as itself.
    constexpr int kCountedFrames = 4;
    Qelv::Gallery::Visit(driver, {}, [&](Qelv::Driver& game, const std::string& name) {
        engine::DrawingCount count;
        for (int frame = 0; frame < kCountedFrames; ++frame) {
            game.Frame();
            count = engine::CountDrawing();
            most = std::max(most, count.drawCalls);
        }
        const double layers = count.layers;
        mostLayers = std::max(mostLayers, layers);
        if (const auto found = named.find(name); found != named.end()) Report(found->second, layers);
    });
    Report("drawCalls", most);
    Report("layersMost", mostLayers);
}

}  // namespace bench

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
    Qelv::Gallery::Visit(driver, {}, [&](Qelv::Driver&, const std::string& name) {
        most = std::max(most, engine::CountDrawCalls());
        const double layers = engine::CountShadedLayers();
        mostLayers = std::max(mostLayers, layers);
        if (const auto found = named.find(name); found != named.end()) Report(found->second, layers);
    });
    Report("drawCalls", most);
    Report("layersMost", mostLayers);
}

}  // namespace bench

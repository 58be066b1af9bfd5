// Every picture of the gallery.

#include "engine/render/screenshot.h"
#include "gallery/gallery.h"
#include "game/measurements.h"
#include "measure.h"

namespace bench {

void MeasureScreens(const std::string& folder) {
    Qelv::Driver driver({.dataDir = folder});
    int most = 0;
    Qelv::Gallery::Visit(driver, {},
                         [&](Qelv::Driver&, const std::string&) { most = std::max(most, engine::CountDrawCalls()); });
    Report("drawCalls", most);
}

}  // namespace bench

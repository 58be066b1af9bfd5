#include <map>

#include "gallery/gallery.h"
#include "play/play_test.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using PopupsTest = PlayTest;

/// The buttons of the screens under the topmost popup, by names that nothing else in the scene has. A popup that draws
/// nothing (one that only passes control on) has none.
std::vector<std::string> ButtonsUnderTheTopPopup() {
    const auto showing = Shared::UI().ListScreenShowing();
    const auto* top = showing.empty() ? nullptr : dynamic_cast<BasePopup*>(&*showing.back());
    if (!top || !top->mainPanel) return {};
    std::map<std::string, int> uses;
    for (const Control& control : Scene::FindAll<Control>()) ++uses[control.node().name];
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < showing.size(); ++i) {
        for (const Control& control : showing[i]->node().FindAllBelow<Control>()) {
            if (uses[control.node().name] == 1) names.push_back(control.node().name);
        }
    }
    return names;
}

// Each popup of the gallery, arranged as it shows in play; the walk fails if one of them can't be shown.
TEST_F(PopupsTest, NoPopupLetsATapThroughToTheScreensUnderIt) {
    Start();
    int covering = 0;
    Gallery::Visit(*game, "Popup", [&](Driver& shown, const std::string& name) {
        const auto under = ButtonsUnderTheTopPopup();
        covering += !under.empty();
        for (const std::string& button : under) EXPECT_FALSE(shown.CanReach(button)) << name << ": " << button;
    });
    EXPECT_GT(covering, 20);
}

}  // namespace
}  // namespace Qelv

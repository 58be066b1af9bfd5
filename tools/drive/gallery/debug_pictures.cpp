/*
 * Adds gallery pictures of the debug panel in several states. The arrangements set the panel's
 * state directly instead of making the corner gesture, wait briefly and then type and tap as a
 * tester would.
 */
#include "core/cheats/cheat_code.h"
#include "debug_panel_bot.h"
#include "gallery/gallery.h"

namespace Qelv {
namespace {

Gallery::Arrange WithPanel(std::function<void(DebugPanelBot&)> use) {
    // The function is captured by copy because the arrangement runs after WithPanel has returned.
    return [use](Driver& driver) {
        DebugPanelBot::Panel().SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
        driver.Wait(0.1f);
        DebugPanelBot tester(driver);
        // `use` may be empty, as for the plain "CheatCode" picture, and calling an empty
        // std::function directly would throw.
        Invoke(use, tester);
    };
}

}  // namespace

void AddDebugPictures(Gallery& gallery) {
    gallery.Add("CheatCode", WithPanel({}));
    gallery.Add("CheatCode_prompt", [](Driver& driver) {
        DebugPanelBot::Panel().SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
        driver.Wait(0.1f);
        // Without a newline no Enter is sent, so the digits stay in the prompt.
        driver.Type("123");
    });
    gallery.Add("CheatCode_flags", WithPanel([](DebugPanelBot& tester) {
                    tester.Press("Game/goldReward", "abc");
                    tester.TypeInto("Search", "er");
                }));
    gallery.Add("CheatCode_dropdown", WithPanel([](DebugPanelBot& tester) {
                    tester.TypeInto("Search", "test");
                    // Tap rather than Press, so that the search field keeps "test" in the picture.
                    tester.Tap("AB Test Config");
                }));
    gallery.Add("CheatCode_overlays", WithPanel([](DebugPanelBot& tester) {
                    tester.Press("Show FPS");
                    tester.Press("Show Debug info Panel");
                    // Comes last, since both presses need the search field.
                    tester.Tap("Close");
                }));
    gallery.Add("CheatCode_log", WithPanel([](DebugPanelBot& tester) {
                    tester.Press("Set Level", "0");
                    tester.Press("Applovin MAX Mediation Debugger");
                }));
}

}  // namespace Qelv

#include "app/main_scene.h"

#include "core/engine.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {

void BuildMainScene() {
    UIGroup& ui = BuildUiRoot();
    BuildScreens(ui.screens, ui.popups->node());

    Scene::Create("SoundController").Add<SoundController>();
    Scene::Create("UIController").Add<UIController>();
}

}  // namespace Qelv

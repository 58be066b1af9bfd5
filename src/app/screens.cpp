#include "app/main_scene.h"
#include "ui/framework/ui_root.h"

namespace Qelv {

// One line for each: `AddScreen<ScreenLevelWin>(screens);` or `AddScreen<PopupRating>(popups);`.
void BuildScreens([[maybe_unused]] Node& screens, [[maybe_unused]] Node& popups) {
    // Goods sort

    // Level flow

    // Home, lives and decoration

    // Shop and offers
}

}  // namespace Qelv

#include "app/main_scene.h"
#include "core/engine.h"

namespace Qelv {

void BuildScreens(Node& /*screens*/, Node& /*popups*/) {}

}  // namespace Qelv

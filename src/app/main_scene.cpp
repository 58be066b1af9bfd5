#include "app/main_scene.h"

#include "core/engine.h"

namespace Qelv {

void BuildMainScene() {}

}  // namespace Qelv

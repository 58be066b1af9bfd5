/*
 * Takes the first sprite's alpha on waking and gives it to every sprite still present on
 * disabling, so all should start alike.
 */
#include "flow/common/warning_group.h"

#include "engine/render/sprite_renderer.h"

namespace Qelv {

void WarningGroup::Awake() {
    if (!warnings.empty()) _originAlpha = warnings.front()->color.a;
}

void WarningGroup::OnDisable() {
    for (const auto& warning : warnings) {
        if (warning) warning->color.a = _originAlpha;
    }
}

}  // namespace Qelv

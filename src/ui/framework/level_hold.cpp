/*
 * Remembers in m_isHolding whether the pause is its own, so Release resumes only a level that Hold
 * paused, and repeating either call does nothing.
 */
#include "ui/framework/level_hold.h"

#include <utility>

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

class ScreenInGameStuffMode;

void LevelHold::Hold() {
    if (m_isHolding || !Shared::UI().IsShowing<ScreenInGameStuffMode>() || !Shared::LevelOfMode()) return;
    if (Shared::Level().IsPauseGame()) return;
    m_isHolding = true;
    Shared::Level().OnPauseGame(true);
}

void LevelHold::Release() {
    if (std::exchange(m_isHolding, false)) Shared::Level().OnPauseGame(false);
}

}  // namespace Qelv

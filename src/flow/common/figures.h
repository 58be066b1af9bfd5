#pragma once

#include "engine/animation/clip_player.h"

namespace Qelv {

/// Plays a figure's clip once, and then loops its "idle".
inline void PlayThenIdle(engine::ClipPlayer& figure, const std::string& clip = "start") {
    figure.Play(clip, false, [&figure] { figure.Play("idle", true); });
}

}  // namespace Qelv

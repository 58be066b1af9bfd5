/*
 * Pops a node up from zero scale; try_emplace keeps the first scale stored, so replays reach the
 * same size.
 */
#include "ui/animation/pop_in.h"

namespace Qelv {

Tween PopIn::Play(Node& target, float duration, float delay) {
    const Vec3 fullScale = m_FullScales.try_emplace(target.InstanceId(), target.LocalScale()).first->second;
    target.SetLocalScale(0).SetActive(true);
    return tween::Scale(target, fullScale, duration).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace Qelv

#pragma once

#include <map>

#include "core/engine.h"

namespace Qelv {

/// Grows nodes from nothing to their size. It remembers the size that each had the first time, so a pop that was
/// interrupted doesn't leave its node smaller for good.
class PopIn {
public:
    Tween Play(Node& target, float duration, float delay);

private:
    std::map<int, Vec3> m_FullScales;
};

}  // namespace Qelv

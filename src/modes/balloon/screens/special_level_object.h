#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The balloon beside a special level on the saga map: locked until the map gets there, then a tap on it opens the
/// level's balloon start popup; a tick once its balloon level is won. Shown only with the balloon mode on.
class SpecialLevelObject : public _BaseBehaviour {
public:
    Ref<Node> m_Icon, m_Complete, m_LockIcon;
    Ref<Button> m_PlayBtn;

    void SetLevel(int level);

protected:
    void Awake() override;
    void Start() override;

private:
    int _level = 0;
};

/// Builds the marker beside a level node of the map.
SpecialLevelObject& AddSpecialLevelMarker(Node& levelNode, Vec2 offset);

}  // namespace Qelv

#pragma once

#include "core/engine.h"

namespace Qelv {

/// Puts a set of flashing sprites back to their first transparency when it is switched off.
class WarningGroup : public Component {
public:
    std::vector<Ref<SpriteRenderer>> warnings;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    float _originAlpha = 1;
};

}  // namespace Qelv

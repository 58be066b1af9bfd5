#pragma once

namespace Qelv {

/// Pauses a running goods-sort level, clock and all, while a popup that opened over it shows, and lets it go on when
/// the popup closes. A level that was paused already is left as it was.
class LevelHold {
public:
    void Hold();
    void Release();

private:
    bool m_isHolding = false;
};

}  // namespace Qelv

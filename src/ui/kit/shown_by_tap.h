#pragma once

#include <cstdint>

#include "engine/input/input.h"
#include "engine/time/time.h"

namespace Qelv::kit {

/// Remembers when a tip, tooltip or page was shown, so that a press anywhere puts it away but not the press of the tap
/// that showed it: a mouse click brings its press and its release in one frame, and the release is what showed it.
class ShownByTap {
public:
    void Note() { m_Frame = engine::Time::Frame(); }
    /// A press in this frame that may put away what was shown.
    bool IsClosingPress() const { return engine::Input::WasPointerPressed() && engine::Time::Frame() != m_Frame; }

private:
    std::int64_t m_Frame = -1;
};

}  // namespace Qelv::kit

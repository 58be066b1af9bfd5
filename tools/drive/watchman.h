#pragma once

#include <map>

#include "mode_drive.h"

namespace Qelv {

/// Looks at a running game now and then for what must never be, though nothing has crashed: a debt, a level paid
/// twice, a clock that runs unseen or stands for no reason, a button that leads nowhere.
class Watchman {
public:
    /// A button whose tap must soon lead somewhere: to a level, or to anything else coming up.
    struct Errand;

    explicit Watchman(const Driver& driver) : m_Driver(driver) {}

    /// Throws, naming the rule that is broken.
    void Look();
    /// Told of each tap just before it is made, at a window pixel.
    void WillTap(Vec2 position);

private:
    void LookAtErrand();
    void Check(std::span<const ModeDrive::Rule> rules);

    const Driver& m_Driver;
    /// The game time since which each rule has been found broken at every look.
    std::map<std::string_view, double> m_BrokenSince;
    /// A tap on a button that must lead somewhere, and when it was.
    const Errand* m_Errand = nullptr;
    double m_ErrandSince = 0;
};

}  // namespace Qelv

#pragma once

#include "driver.h"

namespace Qelv {

class CheatCode;

/// Works the debug panel as a tester does, by real taps and keys. What can't be reached throws.
class DebugPanelBot {
public:
    explicit DebugPanelBot(Driver& driver) : m_Driver(driver) {}

    static CheatCode& Panel();

    /// In the bottom left corner.
    void TapCorner(int times);
    /// For a panel that is unlocked.
    void Open();
    /// By the names of gui::PlaceOf.
    void Tap(const std::string& widget);
    void TypeInto(const std::string& field, const std::string& text);

    // These search for the item first.
    void Press(const std::string& label);
    void Press(const std::string& label, const std::string& typed);
    /// Drags the list to the option if need be.
    void Choose(const std::string& label, const std::string& option);

private:
    Driver& m_Driver;
};

}  // namespace Qelv

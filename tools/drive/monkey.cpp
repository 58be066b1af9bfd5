#include "driver.h"

namespace Qelv {

void Driver::Monkey(int steps) {
    const auto anywhere = [&] { return Vec2{m_Chance.Value(), m_Chance.Value()} * m_Options.size; };
    const auto tapAButton = [&] {
        const std::vector<Reachable> buttons = Buttons();
        if (buttons.empty()) return Wait(0.25f);
        TapAt(buttons[m_Chance.Range(0, static_cast<int>(buttons.size()))].position);
    };
    const auto drag = [&] {
        const Vec2 from = anywhere();
        Drag(from, anywhere());
    };
    const struct {
        int weight;
        Action act;
    } habits[] = {
        {45, tapAButton},
        {10, [&] { TapAt(anywhere()); }},
        {25, drag},
        {17, [&] { Wait(m_Chance.Range(0.0f, 0.5f)); }},
        {2, [&] { Wait(m_Chance.Range(1.0f, 4.0f)); }},
        {1, [&] { Away(std::pow(10.0f, m_Chance.Range(0.0f, 5.5f))); }},
    };
    for (; steps > 0; --steps) {
        const auto* habit = habits;
        for (int draw = m_Chance.Range(0, 100); draw >= habit->weight; ++habit) draw -= habit->weight;
        habit->act();
    }
}

}  // namespace Qelv

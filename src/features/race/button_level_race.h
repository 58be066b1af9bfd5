#pragma once

#include "ui/kit/side_event_button.h"

namespace Qelv {

/// The race's button at the side of the home screen: the time left during a race, a "!" between races.
class ButtonLevelRace : public SideEventButton {
public:
    void UpdateUI() override;

protected:
    std::function<void()> Opener() const override;
    std::optional<std::string> TimeLeft() const override;
};

ButtonLevelRace& AddButtonLevelRace(NodeArg parent);

}  // namespace Qelv

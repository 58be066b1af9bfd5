#pragma once

#include "ui/kit/side_event_button.h"

namespace Qelv {

/// The pass's button at the side of the home screen: the time left and the rewards waiting during a pass, "Pass"
/// between passes.
class MasterPassHomeButton : public SideEventButton {
public:
    void UpdateUI() override;

protected:
    std::function<void()> Opener() const override;
    std::optional<std::string> TimeLeft() const override;
};

MasterPassHomeButton& AddMasterPassHomeButton(NodeArg parent);

}  // namespace Qelv

#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The step through which nearly every change of screen runs. It draws nothing and takes no time, and callers rely on
/// that: it is the one place to put an animation between screens, should the game ever want one.
class PopupTransition : public BasePopup {
public:
    using BasePopup::Show;
    /// `onTransition` changes the screen, and `onComplete` is what must follow that. Either may be empty.
    void Show(const Action& onTransition, const Action& onComplete = {});
    void Hide() override;
};

void BuildView(PopupTransition& popup);

}  // namespace Qelv

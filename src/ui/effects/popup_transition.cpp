/*
 * Runs both callbacks at once and in order, without the base class's Show or Hide, so neither
 * popup animations nor the popup stack take part.
 */
#include "ui/effects/popup_transition.h"

namespace Qelv {

void PopupTransition::Show(const Action& onTransition, const Action& onComplete) {
    Invoke(onTransition);
    Invoke(onComplete);
}

void PopupTransition::Hide() {
    IsFocus = IsShow = false;
    node().SetActive(false);
}

void BuildView(PopupTransition& popup) {
    popup.showAnimationType = PopupAnimationType::None;
}

}  // namespace Qelv

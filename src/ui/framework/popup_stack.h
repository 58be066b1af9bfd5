#pragma once

#include <any>

#include "core/engine.h"

namespace Qelv {

class BasePopup;

/// A popup that waits for its turn, with the arguments for its BasePopup::ShowQueued.
struct PopupStackData {
    Ref<BasePopup> popup;
    /// Set by the queue; lower shows first.
    int orderIndex = 0;
    std::any p1{}, p2{};
};

/// The queue of popups that greet the player at home. They show one after another by priority, and the newest first
/// among equals. Adding shows nothing: ShowPopup starts it, and each one's hide brings the next.
class PopupStack {
public:
    bool isShow = false;
    /// The next to show is last.
    std::vector<PopupStackData> popupStacks;
    PopupStackData currentPopup;

    void AddPopup(BasePopup& popup);
    /// Replaces an entry of the same popup.
    void AddPopup(PopupStackData entry);
    void ShowPopup();
    void OnHide(BasePopup& popup);
    void RemovaPopup(BasePopup& popup);
    void ClearPopup();
};

}  // namespace Qelv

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

    /// While a purchase is being handled, and then while its result shows, the queue waits: whatever the purchase
    /// closes, the player reads the result before the next popup comes up.
    class Hold {
    public:
        explicit Hold(PopupStack& stack) : m_Stack(stack) { ++stack.m_Holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        PopupStack& m_Stack;
    };
    /// Shows the next popup if one was held back.
    void Resume();

private:
    bool IsHeldBack() const;

    int m_Holds = 0;
    bool m_IsWaiting = false;
};

}  // namespace Qelv

#pragma once

#include "ui/animation/sequence_animation.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

struct PopupStackData;

enum class PopupAnimationType { None, ScaleOutBack, ShowObjectsSequence, ShowListSequence };

/// Nodes that pop in together.
struct ShowObject {
    std::vector<Ref<Node>> objects;
    float duration = 0.25f;
};

/// A screen that lies over others: a dark backdrop, a panel that springs in, and a close button. Unlike a full
/// screen it has no guard, so showing a showing popup restarts it. The popup shown last is drawn on top.
class BasePopup : public ScreenUI {
public:
    Ref<Button> btnClose;
    Ref<Image> blackPanel;
    Ref<Node> mainPanel;
    PopupAnimationType showAnimationType = PopupAnimationType::ScaleOutBack;
    PopupAnimationType hideAnimationType = PopupAnimationType::None;
    std::vector<ShowObject> sequenceObjects;
    /// What ShowListSequence slides in. Every Hide empties it.
    std::vector<Ref<Node>> objectsToShow;
    bool isShowBlackPanel = true;
    /// Whether the tab bar is drawn over this popup.
    bool isBehindNavigation = false;
    float scaleTime = 0.4f;
    float START_SCALE = 0.95f;
    float START_FADE = 0.7f;
    float HIDE_SCALE = 1.15f;
    float DARK_PERCENT = 0.9f;
    /// Runs at the end of Hide. Show clears it, so set it after showing.
    Action OnCloseEvent;

    void Show() override;
    void Hide() override;
    using ScreenUI::SetActive;
    void SetActive(bool isActive) override;
    virtual void OnHideClick() { Hide(); }
    /// For a popup that opens with no tap of the player's: it takes no tap in its first moments (TapGuard).
    void ShowByItself();
    /// Every popup hears every game event, showing or not.
    virtual void OnEventRaise(std::string_view /*gameEvent*/, const EventParam& /*param*/) {}
    /// How the popup queue shows this popup. One that needs the entry's arguments overrides it, and answers false,
    /// showing nothing, when something is missing: the queue then goes on to the next entry.
    virtual bool ShowQueued(const PopupStackData& entry);

    void AddObjectToShow(Node& obj);
    std::string TweenID() const;
    /// The canvas group of the main panel, or null.
    CanvasGroup* MainGroup() const;

protected:
    /// Wires the close button; an override calls it.
    void Awake() override;
    virtual void HandleShowAnimation(Action onComplete = {});
    virtual void HandleHideAnimation();

private:
    void StopAnimation();
    void ResetLook();
    void SetTakesClicks(bool takesClicks);
    Sequence NewAnimation();
    void SpringIn(const Sequence& animation);
    void PopObjectsIn(const Sequence& animation);
    void FadeOut(const Sequence& animation);
    void FinishHide();
    void HandBackNavigation();

    PopIn m_PopIn;
    SlideIn m_SlideIn;
};

}  // namespace Qelv

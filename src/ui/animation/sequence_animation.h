#pragma once

#include "ui/animation/pop_in.h"

namespace Qelv {

/// When an animation starts by itself.
enum class TriggerType { OnEnable, Start, ViaScript };

/// Slides the items of a layout in from one side (1 the right, -1 the left), each from a little further out than the
/// one before. They hold their places for a moment, leave the layout for the slide, and rejoin it at the end.
class SlideIn {
public:
    /// The wait goes into `timeline` and the slides get `id`. With no items `onComplete` never runs.
    void Play(const Sequence& timeline, const std::vector<Ref<Node>>& items, int direction, const std::string& id,
              Action beforeSlide, Action onComplete);
    /// Puts the items of a slide that was killed where they were going.
    void Settle();

private:
    struct Item {
        Ref<Node> node;
        std::optional<Vec2> place;
    };

    void StartSlides(int direction, const std::string& id, const Action& onComplete);

    std::vector<Item> m_Items;
};

/// Keeps its node out of the slide of the list that it is in.
class SequenceAnimationElement : public Component {
public:
    bool ignoreAnimation = true;
};

/// On the content of a vertical list: slides its active children in one after another.
class SequenceAnimationScroll : public Component {
public:
    TriggerType triggerType = TriggerType::ViaScript;
    Signal<> onStart, onComplete;

    /// With `isResize` the list takes its final height before the slide.
    void TriggerAnimation(bool isResize = false, int moveDirect = 1);
    std::vector<Ref<Node>> GetActiveElements() const;
    void SetHeight();
    std::string ANIMATION_ID() const { return tween::Id("SequenceScroll", *this); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void SetFitterEnabled(bool isEnabled);

    SlideIn m_SlideIn;
    bool m_IsFitterHeld = false;
};

/// Nodes that pop in together.
struct SequentialObjectStep {
    std::vector<Ref<Node>> elements;
    float duration = 0.3f;
};

/// Pops groups of nodes in, each a fixed delay after the one before.
class SequentialObjectAnimation : public Component {
public:
    std::vector<SequentialObjectStep> steps;
    TriggerType triggerType = TriggerType::OnEnable;
    float delay = 0.1f;

    void ShowAnimation();

protected:
    void OnEnable() override;
    void Start() override;

private:
    PopIn m_PopIn;
};

}  // namespace Qelv

/*
 * Slides list items in from the side and pops groups of nodes in. SequenceAnimationScroll picks
 * the active children, holds the size fitter and hands them to SlideIn, which hides them, waits
 * for the layout to place them, then slides them from outside to those places. The end of the last
 * slide puts them back in the layout and releases the fitter. Tweens share an id per component, so
 * a new trigger can kill the old run first.
 */
#include "ui/animation/sequence_animation.h"

#include "engine/canvas/layout.h"

namespace Qelv {

void SlideIn::Play(const Sequence& timeline, const std::vector<Ref<Node>>& items, int direction, const std::string& id,
                   Action beforeSlide, Action onComplete) {
    constexpr float kTimeForLayout = 0.05f;

    // Items from an interrupted slide must be back in place and off the list before new ones are
    // added, or they would slide again with them.
    Settle();
    for (Node& item : items) {
        item.GetOrAdd<CanvasGroup>().alpha = 0;
        item.GetOrAdd<LayoutElement>().ignoreLayout = false;
        m_Items.push_back({item, std::nullopt});
    }
    // The wait lets the layout place the invisible items, because StartSlides reads their
    // positions as the targets. beforeSlide runs ahead of that reading.
    timeline.AppendInterval(kTimeForLayout).AppendCallback([=, this] {
        Invoke(beforeSlide);
        StartSlides(direction, id, onComplete);
    });
}

void SlideIn::StartSlides(int direction, const std::string& id, const Action& onComplete) {
    // Nodes may have been destroyed during the wait.
    std::erase_if(m_Items, [](const Item& item) { return !item.node; });
    Tween last;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        Node& item = m_Items[i].node;
        const Vec2 place = item.AnchoredPosition();
        // Four items start 500, 675, 850 and 1025 units out.
        const float distance = 500 + i * 700.0f / m_Items.size();
        m_Items[i].place = place;
        // The item has to leave the layout before it is moved, or a layout pass could pull it
        // back.
        item.Get<LayoutElement>().ignoreLayout = true;
        item.Get<CanvasGroup>().alpha = 1;
        item.SetAnchoredPosition(place + Vec2{direction * distance, 0});
        last = tween::MoveAnchored(item, place, 0.45f + 0.05f * i).SetEase(Ease::OutBack).SetId(id).SurviveKillAll();
    }
    // All slides start together and each lasts 0.05 s longer than the one before, so the last to
    // start is also the last to end.
    last.OnComplete([this, onComplete] {
        Settle();
        Invoke(onComplete);
    });
}

void SlideIn::Settle() {
    // The exchange empties the list first, so a second call does nothing. An item killed during
    // the wait has no place yet and only gets its alpha and layout back.
    for (const Item& item : std::exchange(m_Items, {})) {
        if (!item.node) continue;
        if (item.place) item.node->SetAnchoredPosition(*item.place);
        item.node->Get<CanvasGroup>().alpha = 1;
        item.node->Get<LayoutElement>().ignoreLayout = false;
    }
}

void SequenceAnimationScroll::OnEnable() {
    if (triggerType == TriggerType::OnEnable) TriggerAnimation();
}

void SequenceAnimationScroll::Start() {
    if (triggerType == TriggerType::Start) TriggerAnimation();
}

void SequenceAnimationScroll::TriggerAnimation(bool isResize, int moveDirect) {
    tween::Kill(ANIMATION_ID());
    onStart();
    const auto elements = GetActiveElements();
    // Items that have left the layout take no room, so the fitter would collapse the list under them.
    SetFitterEnabled(elements.empty());

    const Sequence timeline(*this);
    timeline.SetId(ANIMATION_ID()).SurviveKillAll();
    const auto resize = [this, isResize] {
        if (isResize) SetHeight();
    };
    m_SlideIn.Play(timeline, elements, moveDirect, ANIMATION_ID(), resize, [this] {
        SetFitterEnabled(true);
        onComplete();
    });
}

std::vector<Ref<Node>> SequenceAnimationScroll::GetActiveElements() const {
    auto children = node().Children();
    std::erase_if(children, [](const Node& child) {
        const auto* element = child.Find<SequenceAnimationElement>();
        return !child.ActiveSelf() || (element && element->ignoreAnimation);
    });
    return children;
}

void SequenceAnimationScroll::SetHeight() {
    const auto& layout = node().Get<StackLayout>();
    const auto elements = GetActiveElements();
    float height = layout.padding.top + layout.padding.bottom;
    for (const Node& element : elements) height += element.Size().y;
    // With padding of 10 at each end, three items of 100 and spacing of 5, the height is 20 + 300
    // + 10 = 330. The check keeps the unsigned size() - 1 from wrapping on an empty list.
    if (!elements.empty()) height += layout.spacing * (elements.size() - 1);
    node().SetSizeDelta({node().SizeDelta().x, height});
}

void SequenceAnimationScroll::SetFitterEnabled(bool isEnabled) {
    auto* fitter = node().Find<SizeFitter>();
    // Only a fitter that this component switched off is switched on again; one that was already
    // off is left alone. A new trigger during a slide finds it off and keeps the hold.
    if (!fitter || (isEnabled && !m_IsFitterHeld) || (!isEnabled && !fitter->IsEnabled())) return;
    // Rebuilding while the fitter still works gives the list an up-to-date size to keep during the
    // slide.
    if (!isEnabled) Layout::RebuildNow(node());
    m_IsFitterHeld = !isEnabled;
    fitter->SetEnabled(isEnabled);
}

void SequentialObjectAnimation::OnEnable() {
    if (triggerType == TriggerType::OnEnable) ShowAnimation();
}

void SequentialObjectAnimation::Start() {
    if (triggerType == TriggerType::Start) ShowAnimation();
}

void SequentialObjectAnimation::ShowAnimation() {
    const std::string id = tween::Id("SequentialObject", *this);
    tween::Kill(id);
    for (size_t i = 0; i < steps.size(); ++i) {
        for (Node& element : steps[i].elements) {
            // Steps overlap when their duration exceeds the delay: at 0.1 s the third step starts
            // at 0.2 s, however long the first two last.
            m_PopIn.Play(element.SetActive(false), steps[i].duration, i * delay).SetId(id).SurviveKillAll();
        }
    }
}

}  // namespace Qelv

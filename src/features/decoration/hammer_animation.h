#pragma once

#include "core/engine.h"

namespace Qelv {

/// A hammer that the home screen flies to an object. It strikes, fades, and returns to where it was made.
class HammerAnimation : public Component {
public:
    Ref<Node> hammer;
    Ref<Particles> smokeEffect, completeEffect;
    Ref<CanvasGroup> group;
    bool IsBuilding = false;

    /// `onComplete` runs at the last blow.
    void HandleAnimation(Action onComplete);

protected:
    void Awake() override { _originalPos = node().AnchoredPosition(); }

private:
    void FadeAway();
    void Rest();

    Vec2 _originalPos{};
};

/// An inactive hammer.
Template HammerTemplate();

}  // namespace Qelv

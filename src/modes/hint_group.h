#pragma once

#include "core/engine.h"

namespace Qelv {

/// The magic wand that is waved before a hint, and the points where the hinted pieces gather. The flourish only
/// decorates: the board does the hint's work when it ends. Each board has one of its own.
class HintGroup : public Component {
public:
    static constexpr float kFlourishSeconds = 1.5f;

    Ref<Node> hintMatchPoint;
    std::vector<Ref<Node>> hintPos;
    Ref<SpriteRenderer> wand;
    Sprite sprWandNormal, sprSuperWand;
    /// The sparkles around the wand; active only during a flourish.
    Ref<Node> hintAnimator;
    Ref<Particles> leftLineGlow, rightLineGlow;

    /// A wand with its sparkles, points and glow lines, on a new node.
    static HintGroup& Create(Node& parent, int sortingOrder);

    /// Where this many pieces gather, in the world.
    std::vector<Vec3> HintPos(int numberHint) const;
    void UpdateWandView(bool isSuper);
    void HandleWandAnimation(Action onComplete);
    /// Draws the glow lines out beside three gathered pieces, and closes them on the match point.
    void PlayLineGlows(float openAt, float closeAt, float endAt);
    /// Ends whatever plays, without calling back.
    void Cancel();

private:
    struct WandPose {
        Vec3 position{}, scale{1};
        Quat rotation = kNoRotation;
    };

    Vec3 PointOnCircle(float r, float angle) const;
    void RestoreWand();

    std::optional<WandPose> m_restingPose;
    Tween m_flourish, m_glows;
};

}  // namespace Qelv

#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The two columns of feature icons on the home screen. It lets the icons wiggle one after another, down the left
/// column and up the right one, and slides the columns off the screen and back.
class PanelHome : public _BaseBehaviour {
public:
    /// Where the icons' clip players are looked for.
    Ref<Node> tranLeft, tranRight;
    std::vector<Ref<ClipPlayer>> listAnimAuto;
    /// An icon whose player has no clip of this name moves on its own and stays out of the chain.
    std::string animName = "Idle";
    /// What slides. They rest at the anchored position 0, which holds at any window size.
    Ref<Node> panelLeft, panelRight;

    /// Gives an icon's picture the clip that the chain plays.
    void AddIdleClip(NodeArg picture) const;
    /// Starts the chain again, with the icons that show now.
    void ResetAnims();
    void HideIcons(Action onComplete);
    void ShowIcons(Action onComplete);
    void ForceQuitAnim();

protected:
    void OnEnable() override { Setup(); }
    void OnDisable() override { StopAnims(); }

private:
    std::string TWEEN_ID() const { return tween::Id("TWEEN_ID", *this); }
    void GetAllAnim();
    void Setup();
    void CheckAnims();
    void PlayAfter(float seconds, std::size_t index);
    void Play(std::size_t index);
    void StopAnims();
    void Slide(float fromUnits, float toUnits, Ease ease, Action onComplete);

    std::vector<Ref<ClipPlayer>> _activeAnims;
};

}  // namespace Qelv

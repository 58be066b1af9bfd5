#pragma once

#include "core/base_behaviour.h"
#include "core/state/game_enums.h"

namespace Qelv {

class ButtonState;

/// Introduces each helper once, in the level that unlocks it. The player claims it from a panel and sees the ones
/// they own fly onto its button; for the hint, a hand then points at that button. The level waits meanwhile.
class TutHelperGroup : public _BaseBehaviour {
public:
    Ref<Node> panelUnlock, panelMain;
    Ref<Canvas> canvasCurrent;
    Ref<Node> hand;
    Ref<Image> iconHelper;
    Ref<Text> textHelper;
    /// Hint, freeze, clean-up, rocket.
    std::vector<Sprite> iconSprites;
    Ref<Button> buttonClaim, buttonHideTut;
    /// Swallows taps while the icons fly, so that nothing opens over a level that is about to resume.
    Ref<Node> m_shield;
    /// An index into `iconSprites`.
    int helperType = -1;
    /// From the claim on.
    bool isTut = false;

    /// Starts the tutorial that is due in this level, if any.
    void CheckTutHelper();
    void SetTutHelper(HelperType type);
    /// Does nothing before the claim.
    void HideTut();

protected:
    void Awake() override;

private:
    void Show();
    void Claim();
    void FlyIcons();
    void PointAtHint();
    void PutAway();
    Tween AsStep(const Tween& step) const;
};

void BuildView(TutHelperGroup& tutorial);

}  // namespace Qelv

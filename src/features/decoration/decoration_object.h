#pragma once

#include "core/base_behaviour.h"
#include "core/player/decoration_types.h"

namespace Qelv {

class DecorationPoint;

/// One thing to build in a scene. Each step has a picture of the whole thing, which replaces the one before.
class DecorationObject : public _BaseBehaviour {
public:
    DecorType decorType = DecorType::Lighthouse;
    Ref<DecorationPoint> decorPoint;
    std::vector<Ref<Node>> icons;
    Ref<Particles> vfxBuild;
    Ref<Node> iconGlow, m_handTut;
    /// Where the hammer strikes.
    Ref<Node> BuildPoint;
    /// From a paid step until its picture has grown.
    bool IsBuilding = false;

    int CurrentStep() const;
    int RemainStep() const;
    bool IsComplete() const { return RemainStep() <= 0; }
    int StepCost() const;

    void Initialize();
    void ShowBuild();
    void HideBuild(bool isAnimation);
    void ShowTut(bool isShow) { m_handTut->SetActive(isShow); }
    bool IsShowTut() const { return m_handTut->ActiveSelf(); }
    /// Records a step. It throws, changing nothing, when there are fewer pictures than steps.
    void BuildUp();
    /// Shows that step, once the hammer has struck.
    void BuildUpAnimation();

private:
    void UpdateDecor();
    void PopIn(Node& icon);
};

}  // namespace Qelv

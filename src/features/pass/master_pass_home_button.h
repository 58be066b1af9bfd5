#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The pass's button at the side of the home screen: the time left and the rewards waiting during a pass, "Pass"
/// between passes.
class MasterPassHomeButton : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Text> m_txtTime, m_txtNotiNum;
    /// The "+1" key that flies into the button after a won level.
    Ref<Node> m_objAddMasterPass;
    Ref<Node> m_objTime, m_objNoti, m_objNew;
    Ref<Image> m_imgProgress;
    Vec3 m_posAddPass{};

    void UpdateUI();
    void PlayAddEffect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

MasterPassHomeButton& AddMasterPassHomeButton(NodeArg parent);

}  // namespace Qelv

#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The race's button at the side of the home screen: the time left during a race, a "!" between races.
class ButtonLevelRace : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Text> m_txtTime, m_txtNotiNum;
    /// The "+1" that flies into the button after a level won in a race.
    Ref<Node> m_objAddMasterPass;
    Ref<Node> m_objTime, m_objNew, m_objNoti;
    Ref<Image> m_imgProgress;
    Vec3 m_posAddPass{};

    void UpdateUI();
    void PlayAddEffect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

ButtonLevelRace& AddButtonLevelRace(NodeArg parent);

}  // namespace Qelv

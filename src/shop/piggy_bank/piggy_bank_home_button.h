#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class EffectCoinClaim;

/// The piggy bank as a round button with a bar for its coins: on the home screen, where it opens the popup, and on the
/// win screen, where the level's coins fly into it.
class PiggyBankHomeButton : public _BaseBehaviour {
public:
    Ref<Image> m_imgProcess;
    Ref<Node> m_objFull, m_objFullNoti, m_objNotFull;
    Ref<EffectCoinClaim> m_effectCoinClaim;

    /// Without animation it shows the player's coins and ignores the two ratios.
    void UpdateUI(bool showUpdateProcessAnim, float startProcess, float endProcess);
    void UpdateUI(float process);
    void SetProcess(float process) { m_imgProcess->fillAmount = process; }
    void PlayAddCoinEffect(int startValue, int endValue);

protected:
    void OnEnable() override { UpdateUI(false, 0, 0); }
    void Start() override;

private:
    Tween m_Filling;
};

/// As large as a side icon. One that isn't tappable only shows the coins.
PiggyBankHomeButton& AddPiggyBankButton(NodeArg parent, std::string name = "btnPiggyBank", bool isTappable = true);

}  // namespace Qelv

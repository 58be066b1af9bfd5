#pragma once

#include "services/modules/base_game_module_controller.h"

namespace Qelv {

/// What every feature's button on the home screen does, whatever the feature's types: it shows a locked or an
/// unlocked face, counts down, and lets a small picture fly in when something was added.
class ModuleHomeButton : public _BaseBehaviour {
public:
    Ref<Button> button;
    bool isUpdateTime = false;
    std::vector<Ref<Node>> m_objsOnLock;
    std::vector<Ref<Node>> m_objsOnUnlock;
    Ref<Node> m_objEffectAdd;
    Ref<Text> m_txtTime;

    virtual bool IsUnlock() { return false; }
    virtual void OnLock() { ShowFace(false); }
    virtual void OnUnlock() { ShowFace(true); }
    virtual void UpdateTime();
    virtual void UpdateUI();
    /// Starts again when the effect is still flying.
    virtual void PlayAddEffect();

protected:
    void Start() override;
    void Update() override;
    virtual std::string DeadlineText() = 0;

private:
    void ShowFace(bool isUnlocked);
    Vec3 EffectRestPosition();

    std::optional<Vec3> m_posEffectAdd;
};

/// The home button of a BaseGameModuleController.
template <class TSave, class TConfig>
class BaseGameModuleHomeButton : public ModuleHomeButton {
public:
    virtual BaseGameModuleController<TSave, TConfig>* Controller() { return nullptr; }

protected:
    std::string DeadlineText() override {
        auto* controller = Controller();
        return controller ? controller->GetDeadlineTime() : std::string();
    }
};

}  // namespace Qelv

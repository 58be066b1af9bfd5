#pragma once

#include "core/engine.h"

namespace Qelv {

/// Decides how its node shows or hides: at once, by a fade, or by a slide from right to left. A node carries one
/// for each direction that has an effect.
class EffectUI : public Component {
public:
    enum class ActionType { SHOW, HIDE };
    enum class EffectType { INSTANTLY, GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT };
    using Done = std::function<void(bool isShow)>;

    explicit EffectUI(ActionType action = ActionType::SHOW, EffectType effect = EffectType::INSTANTLY,
                      float time = 0.3f)
        : action(action), effect(effect), time(time) {}

    ActionType action;
    EffectType effect;
    Ease ease = Ease::InQuad;
    float time;
    Done onDone;

    /// Runs the node's last effect for that direction, or just switches the node when it has none.
    static void DoShowHide(Node& obj, bool isShow, const Done& onDone = {});
    /// Stops a hide that is under way and undoes what hiding did to the node's look.
    static void CancelHide(Node& obj);

    void DoShowHide(bool isShow);
    void TestEffect();
    std::string EffectID() const;

private:
    Sequence SetUpEffect();
    Tween GroupCanvasFade(float from, float to);
    Tween SlideRightToLeft(bool isShow);
    void RestoreLook();

    bool m_HasChangedLook = false;
};

}  // namespace Qelv

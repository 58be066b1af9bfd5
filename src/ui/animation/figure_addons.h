#pragma once

// Small components that look after a figure, a picture or particles.

#include "core/engine.h"

namespace Qelv {

/// Swaps the picture of one part of an animated figure.
class SkeletonChangeSprite : public Component {
public:
    Ref<ClipPlayer> skeletonAnimation;
    Sprite sprNew;
    std::string slot;

    void ChangeSprite();
};

/// Plays a clip of a figure every eight seconds.
class SkeletonAnimUtils : public Component {
public:
    Ref<ClipPlayer> target;
    std::string animName;

protected:
    void OnEnable() override;

private:
    Routine Replay();

    RoutineHandle m_Routine;
};

/// Plays a set of particle effects whenever it is enabled.
class ParticleAddon : public Component {
public:
    std::vector<Ref<Particles>> par;

    /// Takes all the effects below the node.
    void Reload();

protected:
    void OnEnable() override;
};

/// Takes the tint off the node's sprite renderer.
class SpriteReset : public Component {
public:
    void ResetSprite();
};

/// The base of a mask: a filled image that is revealed by an amount, at a position, in a colour.
class BaseMaskItem : public Component {
public:
    Ref<Image> m_MainRenderer;

    bool IsActive() const { return node().ActiveSelf(); }
    virtual void OnInit();
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void UpdatePos(Vec3 pos);
    virtual void UpdateAmount(float amount);
    virtual void ChangeColor(Color /*color*/, bool /*isUpdateNow*/) {}
    virtual void UpdateColor(Color color);
    virtual void ApplyData();
    virtual void SetActive(bool isActive) { node().SetActive(isActive); }

protected:
    struct Properties {
        float fillAmount = 0;
        std::optional<Vec3> position;
        Color color;
    };

    BaseMaskItem() = default;

    Properties m_PropertyMat;
};

}  // namespace Qelv

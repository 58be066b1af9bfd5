#pragma once

#include "core/base_behaviour.h"
#include "core/player/decoration_types.h"

namespace Qelv {

class DecorationObject;

/// One decoration scene: a landscape, and the objects that the player builds in it.
class BaseDecorationGroup : public _BaseBehaviour {
public:
    DecorationScene decorationScene = DecorationScene::Beach;
    std::vector<Ref<DecorationObject>> decorationObjects;
    bool IsInitialized = false;

    /// Brings every object up to date with the player's record.
    virtual void Initialize();
    virtual bool IsCompleteScene() const;
    /// These two show and hide the build buttons.
    virtual void ShowBuild();
    virtual void HideBuild(bool isAnimation);
    bool isBuilding() const;
    /// Despite its name, true shows the objects.
    void HideDecor(bool isHide);

protected:
    /// Plays the clip now, and again `pause` seconds after each end, until the scene is put away.
    void PlayLoop(Ref<ClipPlayer> figure, std::string clip, float pause);
};

class BeachDecorationGroup : public BaseDecorationGroup {};

class DesertDecorationGroup : public BaseDecorationGroup {
public:
    Ref<ClipPlayer> animCar, animTumble;

protected:
    void OnEnable() override;
};

class AutumnDecorationGroup : public BaseDecorationGroup {
public:
    Ref<ClipPlayer> animLeaves;

protected:
    void OnEnable() override;
};

class WinterDecorationGroup : public BaseDecorationGroup {
public:
    Ref<ClipPlayer> animShiba;

protected:
    void OnEnable() override;
};

class JapanDecorationGroup : public BaseDecorationGroup {
public:
    Ref<ClipPlayer> animShiba;

protected:
    void OnEnable() override;
};

/// Builds all scenes under `parent`, hidden, in the order in which they are played.
std::vector<Ref<BaseDecorationGroup>> BuildDecorationScenes(Node& parent);

}  // namespace Qelv

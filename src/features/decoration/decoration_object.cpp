/*
 * Tracks how far one object is built and swaps its pictures to match. The step count lives in the
 * player data: BuildUp raises it at once, and BuildUpAnimation draws the result after the hammer
 * has struck. IsBuilding spans the two, set by BuildUp and cleared when the new picture has grown
 * in PopIn.
 */
#include "features/decoration/decoration_object.h"

#include "core/config/decoration_config.h"
#include "core/core.h"
#include "engine/render/particles.h"
#include "features/decoration/decoration_point.h"
#include "flow/home/screen_decoration.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr float kGrowDelay = 0.1f, kGrowSeconds = 0.35f;

// A level that starts kills all other tweens, and would leave the object half grown and for ever building.
Tween Grow(Node& part, float fromScale) {
    // UpdateDecor may just have begun to shrink this same picture, and the end of that shrink
    // would switch it off.
    tween::KillTarget(part);
    part.SetActive(true).SetLocalScale(fromScale);
    return tween::Scale(part, 1, kGrowSeconds).SetDelay(kGrowDelay).SetEase(Ease::OutBack).SurviveKillAll();
}

void Shrink(Node& part) {
    tween::KillTarget(part);
    tween::Scale(part, 0, kGrowSeconds).SurviveKillAll().OnComplete([&part] { part.SetActive(false); });
}

}  // namespace

int DecorationObject::CurrentStep() const {
    return PlayerData().GetBuiltDecoration(decorType);
}

int DecorationObject::RemainStep() const {
    return Config().decorationConfig().maxStep - CurrentStep();
}

int DecorationObject::StepCost() const {
    return Config().decorationConfig().GetRequireHammer(decorType, PlayerData().countDecorLoop);
}

void DecorationObject::Initialize() {
    IsBuilding = false;
    decorPoint->Initialize(*this);
    UpdateDecor();
}

void DecorationObject::ShowBuild() {
    decorPoint->Show();
}

void DecorationObject::HideBuild(bool isAnimation) {
    decorPoint->Hide(isAnimation);
}

void DecorationObject::BuildUp() {
    if (std::ssize(icons) < Config().decorationConfig().maxStep) Fail("Wrong set up decoration");
    IsBuilding = true;
    // The step must be recorded before IsComplete is asked, since that reads the player data.
    PlayerData().UpdateBuiltDecoration(decorType);
    if (IsComplete()) UI().ScreenDecoration().PreCheckSceneComplete();
}

void DecorationObject::BuildUpAnimation() {
    UpdateDecor();
    if (!IsComplete()) return;
    HideBuild(true);
    UI().ScreenDecoration().CheckSceneComplete();
}

void DecorationObject::UpdateDecor() {
    for (Node& icon : icons) {
        if (icon.ActiveSelf()) Shrink(icon);
    }
    // Steps count from 1 and pictures from 0, so step 3 shows icons[2]. Step 0 shows nothing.
    const int step = std::min<int>(CurrentStep(), icons.size());
    if (step > 0) PopIn(icons.at(step - 1));
}

void DecorationObject::PopIn(Node& icon) {
    // Initialize comes through here too, so OnBuildDone also follows the set-up of an object that
    // has steps built.
    Grow(icon, 0.2f).OnComplete([this] {
        IsBuilding = false;
        UI().ScreenDecoration().OnBuildDone();
    });
    Grow(iconGlow, 0).OnComplete([this] { iconGlow->SetActive(false); });
    // Waits as long as Grow does, so the particles start together with the picture.
    tween::Delay(*this, kGrowDelay, [this] {
        vfxBuild->node().SetActive(true);
        vfxBuild->Play();
    });
}

}  // namespace Qelv

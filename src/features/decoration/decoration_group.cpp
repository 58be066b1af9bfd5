/*
 * Runs a decoration scene as a whole: it passes building, hiding and completion checks on to the
 * scene's objects, and keeps its ambient figures moving. Derived scenes add just their figures,
 * starting the loops in OnEnable, so the loops start anew each time a scene is shown.
 */
#include "features/decoration/decoration_group.h"

#include "engine/animation/clip_player.h"
#include "features/decoration/decoration_object.h"

namespace Qelv {
namespace {

// A clip's length is divided by the play speed: 8 seconds at double speed with a pause of 3
// repeats every 7. The clip name must be a key of `clips`, since `at` throws on a missing one.
Routine Replay(Ref<ClipPlayer> figure, std::string clip, float pause) {
    while (true) {
        figure->Play(clip);
        co_await Seconds(figure->clips.at(clip).duration / figure->timeScale + pause);
    }
}

}  // namespace

void BaseDecorationGroup::Initialize() {
    for (DecorationObject& object : decorationObjects) object.Initialize();
    IsInitialized = true;
}

bool BaseDecorationGroup::IsCompleteScene() const {
    // A scene with no objects counts as complete.
    return std::ranges::all_of(decorationObjects, [](const DecorationObject& object) { return object.IsComplete(); });
}

void BaseDecorationGroup::ShowBuild() {
    // Objects must match the player's record before their buttons show; the flag saves repeating
    // this on later calls.
    if (!IsInitialized) Initialize();
    for (DecorationObject& object : decorationObjects) object.ShowBuild();
}

void BaseDecorationGroup::HideBuild(bool isAnimation) {
    for (DecorationObject& object : decorationObjects) object.HideBuild(isAnimation);
}

bool BaseDecorationGroup::isBuilding() const {
    return std::ranges::any_of(decorationObjects, [](const DecorationObject& object) { return object.IsBuilding; });
}

void BaseDecorationGroup::HideDecor(bool isHide) {
    Log::Error(node().name + " Hide Decor Control ");
    for (DecorationObject& object : decorationObjects) object.SetActive(isHide);
}

void BaseDecorationGroup::PlayLoop(Ref<ClipPlayer> figure, std::string clip, float pause) {
    StartRoutine(Replay(figure, std::move(clip), pause));
}

// Each figure has its own routine, so clips of different lengths drift apart instead of starting
// together each time.
void DesertDecorationGroup::OnEnable() {
    PlayLoop(animCar, "animation", 3);
    PlayLoop(animTumble, "animation", 3);
}

void AutumnDecorationGroup::OnEnable() {
    PlayLoop(animLeaves, "Leaves_Fall", 3);
}

void WinterDecorationGroup::OnEnable() {
    PlayLoop(animShiba, "animation", 3);
}

void JapanDecorationGroup::OnEnable() {
    PlayLoop(animShiba, "animation", 5);
}

}  // namespace Qelv

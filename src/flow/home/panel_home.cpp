/*
 * Runs an endless chain of icon wiggles and slides the icon columns out and in. Setup gathers the
 * players, CheckAnims keeps the visible ones after a pause, and the end of each clip schedules the
 * next through PlayAfter. The waits share one tween id, so StopAnims breaks the chain by killing
 * it and stopping the players.
 */
#include "flow/home/panel_home.h"

#include "core/core.h"
#include "engine/animation/clip_player.h"

namespace Qelv {
namespace {

constexpr float kPause = 0.5f, kPauseWhenAlone = 1;
constexpr float kSlideUnits = 2;

}  // namespace

void PanelHome::AddIdleClip(NodeArg picture) const {
    using enum Clip::Channel;
    picture->visuals.isAmbient = true;
    // Stored under animName, the key GetAllAnim filters by, so a later change of animName drops
    // this icon from the chain.
    picture->Add<ClipPlayer>().clips[animName] = {
        .duration = 1,
        .tracks = {{"", Scale, {{0, 1}, {0.2f, 1.16f}, {0.75f, 1.16f}, {1, 1}}},
                   {"", Angle, {{0.1f, 0}, {0.25f, 12}, {0.4f, -12}, {0.55f, 9}, {0.7f, -6}, {0.85f, 0}}}}};
}

void PanelHome::GetAllAnim() {
    listAnimAuto = tranLeft->FindAllBelow<ClipPlayer>();
    const auto right = tranRight->FindAllBelow<ClipPlayer>();
    // With A, B on the left and C, D on the right, the list becomes A, B, D, C.
    listAnimAuto.insert(listAnimAuto.end(), right.rbegin(), right.rend());
    std::erase_if(listAnimAuto, [this](const ClipPlayer& icon) { return !icon.clips.contains(animName); });
}

void PanelHome::ResetAnims() {
    // Must come before Setup replaces listAnimAuto, since an icon missing from the new list could
    // no longer be stopped through it.
    StopAnims();
    Setup();
}

void PanelHome::Setup() {
    GetAllAnim();
    StopAnims();
    tween::Delay(*this, kPause, [this] { CheckAnims(); }).SetUnscaled().SetId(TWEEN_ID());
}

void PanelHome::CheckAnims() {
    _activeAnims = listAnimAuto;
    // Visibility is checked once per chain, so an icon shown later joins only when Setup runs
    // again.
    std::erase_if(_activeAnims, [](const ClipPlayer& icon) { return !icon.node().ActiveInHierarchy(); });
    if (!_activeAnims.empty()) Play(0);
}

void PanelHome::Play(std::size_t index) {
    _activeAnims.at(index)->Play(animName, false, [this, index] {
        // The remainder closes the circle: of three icons, index 2 leads back to 0. It cannot
        // divide by zero, as CheckAnims starts no chain on an empty list.
        PlayAfter(_activeAnims.size() > 1 ? kPause : kPauseWhenAlone, (index + 1) % _activeAnims.size());
    });
}

void PanelHome::PlayAfter(float seconds, std::size_t index) {
    tween::Delay(*this, seconds, [this, index] { Play(index); }).SetUnscaled().SetId(TWEEN_ID());
}

void PanelHome::StopAnims() {
    tween::Kill(TWEEN_ID());
    for (const auto& icon : listAnimAuto) {
        if (icon) icon->Stop();
    }
}

void PanelHome::HideIcons(Action onComplete) {
    Slide(0, kSlideUnits, Ease::InBack, std::move(onComplete));
}

void PanelHome::ShowIcons(Action onComplete) {
    Slide(kSlideUnits, 0, Ease::OutBack, std::move(onComplete));
}

/// The distances are world units outwards from the resting places.
void PanelHome::Slide(float fromUnits, float toUnits, Ease ease, Action onComplete) {
    ForceQuitAnim();
    const auto slide = [&](Node& column, float side) {
        // Dividing by the world scale turns world units into the column's own: at a scale of 0.01,
        // 2 units become 200.
        const Vec2 outwards{side / node().WorldScale().x, 0};
        column.SetAnchoredPosition(outwards * fromUnits);
        return tween::MoveAnchored(column, outwards * toUnits, Config().homeAnimDuration)
            .SetEase(ease)
            .SurviveKillAll();
    };
    slide(panelRight, 1);
    // Both slides last equally long, so only one carries the callback and it runs once.
    slide(panelLeft, -1).OnComplete(std::move(onComplete));
}

void PanelHome::ForceQuitAnim() {
    tween::KillTarget(*panelLeft);
    tween::KillTarget(*panelRight);
}

}  // namespace Qelv

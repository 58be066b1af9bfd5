/*
 * Plays keyframed clips on a figure made of named nodes, and swaps the pictures of its parts. Play
 * stops the old clip and shows the first pose at once; Update then moves the time on and poses the
 * parts again. Curve values are relative to a resting pose, recorded when a clip first uses a
 * part. Each frame therefore puts the parts back to rest before it shifts them.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// A part fades by its group when it has one, else by its own picture.
float* AlphaOf(const Node& part) {
    if (part.visuals.group) return &part.visuals.group->alpha;
    return part.visuals.drawables.empty() ? nullptr : &part.visuals.drawables.front()->color.a;
}

// An empty name stands for the figure itself.
Node& NodeNamed(Node& figure, const std::string& name) {
    Node* part = name.empty() ? &figure : figure.FindChild(name);
    if (!part) Fail(figure.name + " has no part named '" + name + "'");
    return *part;
}

// Changes a part relative to its present pose: positions are added, while rotation, scale and
// alpha are multiplied. Several tracks on one part thus combine, but the part must be at rest
// beforehand.
void Shift(Node& part, Clip::Channel channel, float value) {
    using enum Clip::Channel;
    if (channel == X || channel == Y) {
        part.SetAnchoredPosition(part.AnchoredPosition() + (channel == X ? Vec2(value, 0) : Vec2(0, value)));
    } else if (channel == Angle) {
        part.SetLocalRotation(part.LocalRotation() * FromEuler({0, 0, value}));
    } else if (channel != Alpha) {
        part.SetLocalScale(part.LocalScale() * Vec3(channel == ScaleY ? 1 : value, channel == ScaleX ? 1 : value, 1));
    } else if (float* alpha = AlphaOf(part)) {
        *alpha *= value;
    }
}

}  // namespace

void ClipPlayer::Play(const std::string& clip, bool loop, Action onComplete) {
    // Checked before Stop, so that a wrong name leaves the running clip alone.
    if (!clips.contains(clip)) Fail(node().name + " has no clip named '" + clip + "'");
    // The argument may be Current() itself, which Stop clears.
    std::string name = clip;
    Stop();
    m_Current = std::move(name);
    m_OnComplete = std::move(onComplete);
    m_IsLooping = loop;
    m_IsPlaying = true;
    Apply();
}

void ClipPlayer::Stop() {
    // Must come before m_Current is cleared, since Rest looks up there which channels to put back.
    for (const auto& [partName, part] : m_Parts) Rest(partName, part);
    // The next clip reads the resting pose anew, as the figure may have been moved by then.
    m_Parts.clear();
    m_Current.clear();
    m_OnComplete = {};
    m_Time = 0;
    m_IsPlaying = false;
}

void ClipPlayer::SetSkin(const std::string& skin) {
    const auto found = skins.find(skin);
    if (found == skins.end()) Fail(node().name + " has no skin named '" + skin + "'");
    for (const auto& [part, sprite] : found->second) SetSlot(part, sprite);
}

void ClipPlayer::SetSlot(const std::string& part, Sprite sprite) {
    const Node& slot = NodeNamed(node(), part);
    if (Image* image = slot.Find<Image>()) {
        image->sprite = sprite;
        // Without a picture an image would be a plain rectangle.
        image->SetEnabled(static_cast<bool>(sprite));
    } else {
        slot.Get<SpriteRenderer>().sprite = sprite;
    }
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable, true);
}

void ClipPlayer::Update() {
    if (!m_IsPlaying) return;
    const float duration = clips.at(m_Current).duration;
    m_Time += Time::Delta() * timeScale;
    const bool hasEnded = m_Time >= duration;
    if (hasEnded) {
        // A loop keeps the time beyond its end: with a duration of 2, a time of 2.1 goes on at
        // 0.1. Otherwise the time stops at the duration, so the last pose stays. A looping clip of
        // no length also takes that branch, as fmod by 0 gives no number.
        m_Time = m_IsLooping && duration > 0 ? std::fmod(m_Time, duration) : duration;
        m_IsPlaying = m_IsLooping;
    }
    Apply();
    // Comes last, when the final pose is in place, as the callback may start another clip. For a
    // loop it runs at each update that passes the end.
    if (hasEnded) Invoke(m_OnComplete);
}

ClipPlayer::Part& ClipPlayer::PartNamed(const std::string& name) {
    if (const auto found = m_Parts.find(name); found != m_Parts.end()) return found->second;
    Node& part = NodeNamed(node(), name);
    // Gives a part without group or picture something to fade, so that the alpha read below is
    // never null.
    if (!AlphaOf(part)) part.Add<CanvasGroup>();
    return m_Parts[name] = {part, part.AnchoredPosition(), part.LocalScale(), part.LocalEuler().z, *AlphaOf(part)};
}

void ClipPlayer::Apply() {
    // Without this the shifts would pile up: a part resting at x = 100 with a curve value of 5
    // would stand at 105, then at 110.
    for (const auto& [name, part] : m_Parts) Rest(name, part);
    for (const Clip::Track& track : clips.at(m_Current).tracks) {
        const Part& part = PartNamed(track.part);
        if (part.node) Shift(*part.node, track.channel, track.curve.Evaluate(m_Time));
    }
}

/// Touches only the channels that the clip moves, and so leaves the others to tweens and layouts.
void ClipPlayer::Rest(const std::string& name, const Part& part) const {
    const auto clip = clips.find(m_Current);
    // Nothing to do when the node is gone or no clip is current, as after Stop.
    if (!part.node || clip == clips.end()) return;
    Node& target = *part.node;
    for (const Clip::Track& track : clip->second.tracks) {
        if (track.part != name) continue;
        using enum Clip::Channel;
        if (track.channel == X) {
            target.SetAnchoredPosition({part.position.x, target.AnchoredPosition().y});
        } else if (track.channel == Y) {
            target.SetAnchoredPosition({target.AnchoredPosition().x, part.position.y});
        } else if (track.channel == Angle) {
            target.SetLocalEuler({0, 0, part.angle});
        } else if (track.channel != Alpha) {
            // Restores both axes, even when the track moves only one.
            target.SetLocalScale(part.scale);
        } else if (float* alpha = AlphaOf(target)) {
            *alpha = part.alpha;
        }
    }
}

}  // namespace engine

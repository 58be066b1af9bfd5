/*
 * Advances tweens by the frame's time and turns that time into values, timeline positions and
 * callbacks. Step passes the time beyond the delay to Seek, which captures start values once
 * through Begin, plays out the loops passed and shows the current one through Apply. A timeline's
 * Apply calls Seek again for its cues, so sequences can nest. Callbacks can kill a tween midway,
 * hence the repeated IsLive checks; ended tweens stay listed until Sweep.
 */
#include "engine/animation/tween_player.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_local.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kTimeTolerance = 1e-5;

void Seek(TweenState& tween, double position, bool isQuiet);

// Tests the owner and not isDead, since Finish marks a tween dead before its last callbacks. The
// copy lets a callback replace the field it was started from.
void Call(const TweenState& tween, const Action& callback) {
    if (callback && tween.owner.IsAlive()) Guard("a tween callback", Action(callback));
}

void Begin(TweenState& tween) {
    tween.hasBegun = true;
    Call(tween, tween.onStart);
    if (!tween.get || !tween.IsLive()) return;
    tween.from = tween.get();
    if (tween.isRelative) {
        tween.to += tween.from;
    } else if (tween.takesShortestTurn) {
        // From 350 to 10 the remainder of -340 is 20, so the turn ends at 370 instead of going 340
        // degrees back.
        for (int i = 0; i < 3; ++i) tween.to[i] = tween.from[i] + std::remainder(tween.to[i] - tween.from[i], 360.0f);
    }
    // Until here duration holds a speed: a distance of 10 at 5 gives 2 seconds. It needs the final
    // target, so it comes last.
    if (tween.isSpeedBased)
        tween.duration = tween.duration > 0 ? glm::length(tween.to - tween.from) / tween.duration : 0;
}

/// Takes a timeline back without a callback, last cue first, so that the earliest start values win.
void RewindTimeline(TweenState& sequence, float time) {
    for (std::size_t i = sequence.cues.size(); i-- > 0;) {
        const TweenState::Cue cue = sequence.cues[i];
        // Leaves alone cues that never began, that are still over at the new time or that the
        // timeline hadn't reached.
        if (!cue.tween || !cue.tween->hasBegun || cue.end < time || cue.start > sequence.timelineAt) continue;
        Seek(*cue.tween, std::max(time - cue.start, 0.0f), true);
    }
    sequence.timelineAt = time;
}

void PlayCues(TweenState& sequence, float time, bool isQuiet) {
    for (std::size_t i = 0; i < sequence.cues.size() && sequence.IsLive(); ++i) {
        TweenState::Cue& cue = sequence.cues[i];
        // Stopping here relies on the cues being sorted by start.
        if (cue.start > time) break;
        if (const std::shared_ptr<TweenState> tween = cue.tween) {
            // At its end a cue gets its exact total, as time minus start could round to just short
            // of it.
            if (!tween->isFinished) Seek(*tween, time >= cue.end ? tween->TotalDuration() : time - cue.start, isQuiet);
        } else if (!isQuiet && !std::exchange(cue.isSpent, true)) {
            Call(sequence, cue.callback);
        }
    }
    sequence.timelineAt = time;
}

/// Stops at every start and end on the way, so that a long frame does things in the order that short ones would.
void PlayTimeline(TweenState& sequence, float time, bool isQuiet) {
    if (time < sequence.timelineAt) return RewindTimeline(sequence, time);
    // Runs at least once, so that cues at 0 fire although the timeline already stands there. With
    // cues 0 to 1 and 0.5 to 2, going from 0.2 to 1.5 stops at 0.5, 1 and 1.5.
    do {
        float stop = time;
        for (const TweenState::Cue& cue : sequence.cues) {
            for (const float mark : {cue.start, cue.end}) {
                if (mark > sequence.timelineAt) stop = std::min(stop, mark);
            }
        }
        PlayCues(sequence, stop, isQuiet);
    } while (sequence.timelineAt < time && sequence.IsLive());
}

// hasBegun stays set, so a replayed cue keeps the start values it first captured.
void ResetCues(TweenState& sequence) {
    for (TweenState::Cue& cue : sequence.cues) {
        cue.isSpent = false;
        if (!cue.tween) continue;
        cue.tween->isFinished = false;
        cue.tween->loopsDone = 0;
        ResetCues(*cue.tween);
    }
}

void StartNextLoop(TweenState& tween) {
    if (tween.loopType != LoopType::Yoyo) RewindTimeline(tween, 0);
    // A yoyo's odd loops run the timeline backwards from where it stands; its cues are made ready
    // again only before a forward loop.
    if (tween.loopType != LoopType::Yoyo || tween.loopsDone % 2 == 0) ResetCues(tween);
}

/// Shows the tween at this fraction of its current loop.
void Apply(TweenState& tween, float fraction, bool isQuiet) {
    if (tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1) fraction = 1 - fraction;
    const float progress =
        tween.curve ? tween.curve->Evaluate(fraction) : Evaluate(tween.ease, fraction, tween.overshoot);
    if (tween.set) {
        const float laps = tween.loopType == LoopType::Incremental ? static_cast<float>(tween.loopsDone) : 0;
        // Halfway through its third loop an incremental tween asks for 2 + 0.5 laps. At exactly 1
        // the target itself is used, free of rounding.
        const Vec4 value = progress + laps == 1 ? tween.to : Lerp(tween.from, tween.to, progress + laps);
        tween.set(tween.detour ? value + tween.detour(Clamp01(progress)) : value);
    } else if (!tween.cues.empty()) {
        PlayTimeline(tween, Clamp01(progress) * tween.duration, isQuiet);
    }
    if (!isQuiet && tween.IsLive()) Call(tween, tween.onUpdate);
}

int LoopsDoneAt(const TweenState& tween, double position) {
    const bool isEndless = tween.loops == Tween::kEndless;
    // Without a duration, a finite tween completes all its loops at once and an endless one a
    // single loop each Seek.
    if (tween.duration <= 0) return isEndless ? tween.loopsDone + 1 : tween.loops;
    const int done = FloorToInt((position + kTimeTolerance) / tween.duration);
    return isEndless ? done : std::min(done, tween.loops);
}

void Finish(TweenState& tween, bool isQuiet) {
    tween.isFinished = true;
    // It counts as ended inside its own callbacks, which often kill or restart by id.
    tween.isDead = !tween.isNested;
    if (isQuiet) return;
    Call(tween, tween.onStepComplete);
    Call(tween, tween.onComplete);
    if (!tween.isNested) Call(tween, tween.onKill);
}

void Seek(TweenState& tween, double position, bool isQuiet) {
    if (!tween.hasBegun && tween.IsLive()) Begin(tween);
    // Comes after Begin, which can change the duration.
    const int loopsDone = LoopsDoneAt(tween, position);
    if (loopsDone < tween.loopsDone) {
        tween.loopsDone = loopsDone;
        tween.isFinished = false;
    }
    while (tween.IsLive() && tween.loopsDone < loopsDone) {
        Apply(tween, 1, isQuiet);
        if (!tween.IsLive()) return;
        if (++tween.loopsDone == tween.loops) return Finish(tween, isQuiet);
        if (!isQuiet) Call(tween, tween.onStepComplete);
        if (tween.IsLive()) StartNextLoop(tween);
    }
    if (tween.IsLive() && !tween.isFinished && tween.duration > 0) {
        // Position 2.5 with a duration of 1 and 2 loops done shows 0.5. A loop counted early by
        // the tolerance would give just under 0, hence the clamp.
        Apply(tween, Clamp01(static_cast<float>(position / tween.duration - tween.loopsDone)), isQuiet);
    }
}

/// A tween whose getter or setter throws is ended: it would only throw again.
void SeekGuarded(TweenState& tween, double position) {
    try {
        Seek(tween, position, false);
    } catch (...) {
        tween.isDead = true;
        ReportFailure("a tween");
    }
}

}  // namespace

TweenPlayer& TweenPlayer::Current() {
    return RunLocal<TweenPlayer>();
}

std::shared_ptr<TweenState> TweenPlayer::Create(const Object& owner, float seconds) {
    auto tween = m_Tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner.GetHandle();
    tween->duration = seconds > 0 ? seconds : 0;
    return tween;
}

void TweenPlayer::Step(float seconds, float unscaledSeconds) {
    // Tweens that callbacks make wait for the next step.
    const std::size_t count = m_Tweens.size();
    // Goes by index, as a callback's Create can reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *m_Tweens[i];
        const float step = (tween.isUnscaled ? unscaledSeconds : seconds) * tween.timeScale;
        if (!tween.IsLive() || tween.isNested || tween.isPaused || step <= 0) continue;
        tween.elapsed += step;
        if (tween.elapsed + kTimeTolerance >= tween.delay)
            SeekGuarded(tween, std::max(tween.elapsed - tween.delay, 0.0));
    }
    Sweep();
}

void TweenPlayer::Kill(TweenState& tween, bool complete) {
    if (!tween.IsLive()) return;
    if (complete && tween.loops != Tween::kEndless) SeekGuarded(tween, std::numeric_limits<float>::max());
    // Finish has already called onKill for a top-level tween that it ended.
    if (!std::exchange(tween.isDead, true)) Call(tween, tween.onKill);
}

std::vector<std::shared_ptr<TweenState>> TweenPlayer::Select(
    const std::function<bool(const TweenState&)>& matches) const {
    std::vector<std::shared_ptr<TweenState>> selected;
    for (const auto& tween : m_Tweens) {
        if (!tween->isNested && tween->IsLive() && matches(*tween)) selected.push_back(tween);
    }
    return selected;
}

void TweenPlayer::Sweep() {
    // A nested tween lives on in the cue that holds it.
    std::erase_if(m_Tweens, [](const auto& tween) { return tween->isNested || !tween->IsLive(); });
}

}  // namespace engine

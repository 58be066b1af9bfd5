/*
 * Implements the handles through which callers shape and steer the tweens that TweenPlayer runs. A
 * handle holds a weak pointer, so its methods lock the state first and do nothing once it is gone.
 * Most setters write a field through With and return a handle, which lets them chain. A Sequence
 * is a tween whose state carries cues sorted by start, and its duration grows as they are added.
 * The free functions at the end pick states from the player by a condition.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_player.h"

namespace engine {
namespace {

template <class Member, class Value>
Tween With(const std::weak_ptr<TweenState>& handle, Member TweenState::*member, Value&& value) {
    if (const auto state = handle.lock()) (*state).*member = std::forward<Value>(value);
    return Tween(handle);
}

// Among equal starts the new cue goes last, so things placed at the same time keep the order in
// which they were added.
void AddCue(TweenState& sequence, TweenState::Cue cue) {
    sequence.duration = std::max(sequence.duration, cue.end);
    const auto place = std::ranges::upper_bound(sequence.cues, cue.start, {}, &TweenState::Cue::start);
    sequence.cues.insert(place, std::move(cue));
}

void KillWhere(const std::function<bool(const TweenState&)>& matches, bool complete) {
    for (const auto& state : TweenPlayer::Current().Select(matches)) TweenPlayer::Kill(*state, complete);
}

// An empty id matches nothing, or it would hit every tween without one. The condition refers to
// the caller's string, so use it only while that string lives.
auto HasId(const std::string& id) {
    return [&id](const TweenState& state) { return !id.empty() && state.id == id; };
}

auto HasTarget(const Object& target) {
    return [handle = target.GetHandle()](const TweenState& state) { return state.target == handle; };
}

bool Any(const TweenState&) {
    return true;
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    // Drops a curve set earlier, so that the last SetEase call decides.
    With(m_State, &TweenState::curve, std::nullopt);
    With(m_State, &TweenState::overshoot, overshoot);
    return With(m_State, &TweenState::ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return With(m_State, &TweenState::curve, std::move(curve));
}
Tween Tween::SetDelay(float seconds) const {
    return With(m_State, &TweenState::delay, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(m_State, &TweenState::loopType, type);
    // All negative counts become the one value kEndless.
    return With(m_State, &TweenState::loops, count < 0 ? kEndless : std::max(count, 1));
}

Tween Tween::SetRelative() const {
    return With(m_State, &TweenState::isRelative, true);
}
Tween Tween::SetSpeedBased() const {
    return With(m_State, &TweenState::isSpeedBased, true);
}

// Swaps the ends: with alpha at 1, Fade to 0 sets alpha to 0 now and then plays to 1. Without a
// getter, as in a sequence or a delay, it does nothing.
Tween Tween::From() const {
    if (const auto state = m_State.lock(); state && state->get && state->IsLive()) {
        const Vec4 current = state->get();
        // At x = 100 a relative -30 jumps to 70 and plays back to 100. The flag is cleared because
        // `to` becomes an absolute value, so SetRelative has to be called before From.
        state->set(std::exchange(state->isRelative, false) ? current + state->to : state->to);
        state->to = current;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With(m_State, &TweenState::isUnscaled, isUnscaled);
}
Tween Tween::SetTimeScale(float scale) const {
    return With(m_State, &TweenState::timeScale, scale);
}
Tween Tween::SetId(std::string id) const {
    return With(m_State, &TweenState::id, std::move(id));
}
Tween Tween::SetTarget(const Object& target) const {
    return With(m_State, &TweenState::target, target.GetHandle());
}
Tween Tween::SurviveKillAll() const {
    return With(m_State, &TweenState::survivesKillAll, true);
}
Tween Tween::OnStart(Action action) const {
    return With(m_State, &TweenState::onStart, std::move(action));
}
Tween Tween::OnUpdate(Action action) const {
    return With(m_State, &TweenState::onUpdate, std::move(action));
}
Tween Tween::OnStepComplete(Action action) const {
    return With(m_State, &TweenState::onStepComplete, std::move(action));
}
Tween Tween::OnComplete(Action action) const {
    return With(m_State, &TweenState::onComplete, std::move(action));
}
Tween Tween::OnKill(Action action) const {
    return With(m_State, &TweenState::onKill, std::move(action));
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    return state && state->IsLive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_State.lock()->isPaused;
}
float Tween::Duration() const {
    return IsActive() ? m_State.lock()->TotalDuration() : 0;
}
void Tween::Pause() const {
    With(m_State, &TweenState::isPaused, true);
}
void Tween::Resume() const {
    With(m_State, &TweenState::isPaused, false);
}

void Tween::Kill(bool complete) const {
    // The locked pointer keeps the state alive until Kill returns.
    if (const auto state = m_State.lock()) TweenPlayer::Kill(*state, complete);
}

Sequence::Sequence(const Object& owner) : Tween(TweenPlayer::Current().Create(owner, 0)) {
    // Any other ease would bend the time of everything inside the sequence.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto state = m_State.lock();
    // The old end is noted before Insert moves it. Append 0.3 s, Join 0.5 s, then Append again:
    // the first two start at 0, the third at 0.5.
    return state ? Insert(state->lastAppendedAt = state->duration, tween) : *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto state = m_State.lock();
    return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto state = m_State.lock(), child = tween.m_State.lock();
    // A sequence cannot contain itself, and a tween can join only one. The exchange stands last,
    // so the child is marked as nested only when the other checks pass.
    if (!state || !child || child == state || std::exchange(child->isNested, true)) return *this;
    // A timeline must know its length now: an endless tween plays once, and a speed becomes a duration.
    child->loops = std::max(child->loops, 1);
    // Moving from 0 to 300 at speed 100 becomes 3 seconds. The distance is measured from the value
    // at this moment, not from the one the child will find when its turn comes.
    if (std::exchange(child->isSpeedBased, false) && child->get && child->duration > 0) {
        child->duration = glm::length(child->isRelative ? child->to : child->to - child->get()) / child->duration;
    }
    // The delay becomes part of the start, as the total duration leaves it out. Loops and duration
    // must be settled by now: two loops of 0.5 s with delay 0.2, inserted at 1, fill 1.2 to 2.2.
    const float start = atSeconds + child->delay;
    AddCue(*state, {start, start + child->TotalDuration(), child});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = m_State.lock()) {
        // A Join after this starts together with the pause, not with the tween before it.
        state->lastAppendedAt = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (const auto state = m_State.lock()) {
        state->duration += seconds;
        // Moves along with the cues, so a later Join still lines up with the last thing appended.
        // As all cues shift equally, they stay sorted.
        state->lastAppendedAt += seconds;
        for (TweenState::Cue& cue : state->cues) {
            cue.start += seconds;
            cue.end += seconds;
        }
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    const auto state = m_State.lock();
    return state ? InsertCallback(state->lastAppendedAt = state->duration, std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    // A callback is a cue of no length and without a tween. Placed beyond the end, it makes the
    // sequence longer.
    if (const auto state = m_State.lock()) AddCue(*state, {atSeconds, atSeconds, nullptr, std::move(action)});
    return *this;
}

namespace tween {

void Kill(const std::string& id, bool complete) {
    KillWhere(HasId(id), complete);
}
void KillTarget(const Object& target, bool complete) {
    KillWhere(HasTarget(target), complete);
}

void KillAll(bool complete) {
    KillWhere([](const TweenState& state) { return !state.survivesKillAll; }, complete);
}

bool IsTweening(const std::string& id) {
    return !TweenPlayer::Current().Select(HasId(id)).empty();
}
bool IsTweening(const Object& target) {
    return !TweenPlayer::Current().Select(HasTarget(target)).empty();
}

void PauseAll() {
    for (const auto& state : TweenPlayer::Current().Select(Any)) state->isPaused = true;
}

// Clears the same flag that Tween::Pause sets, so tweens paused one by one resume too.
void ResumeAll() {
    for (const auto& state : TweenPlayer::Current().Select(Any)) state->isPaused = false;
}

int Count() {
    return static_cast<int>(TweenPlayer::Current().Select(Any).size());
}

// Gives each object its own id under a shared name: "glow" and instance 42 make "glow42".
std::string Id(std::string_view name, const Object& object) {
    return std::string(name) + std::to_string(object.InstanceId());
}

}  // namespace tween
}  // namespace engine

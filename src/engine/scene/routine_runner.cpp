/*
 * Drives the coroutines that components start. Start runs a routine up to its first wait; a wait
 * lands in Suspend, which notes on the running entry what to resume and when, and Run resumes the
 * entries that are due. Entries that end or are stopped are only marked, and stay in the list
 * until Sweep frees them.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s must count as half a second, whichever way they round.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    RoutineRunner::Current().Suspend(*this, waiting);
}
bool RoutineHandle::IsRunning() const {
    return RoutineRunner::Current().IsRunning(id);
}
void RoutineHandle::Stop() const {
    RoutineRunner::Current().Stop(id);
}

RoutineRunner& RoutineRunner::Current() {
    return RunLocal<RoutineRunner>();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    // The handle is read before the routine is moved, which empties it. The list keeps the entry's
    // address valid when the routine starts others while it runs.
    const std::coroutine_handle<> frame = routine.m_Frame;
    Entry& entry =
        m_Entries.emplace_back(Entry{++m_LastId, owner, owner.node().m_Activation, std::move(routine), frame});
    Resume(entry);
    return {entry.id};
}

void RoutineRunner::Suspend(const Wait& wait, std::coroutine_handle<> waiting) {
    const double now = wait.kind == Wait::Kind::RealSeconds ? Time::RealSinceStart() : Time::SinceStart();
    // This may be the frame of a nested routine: the innermost one waits, while the entry owns the
    // outermost.
    m_Running->waiting = waiting;
    m_Running->wait = wait;
    m_Running->frame = Time::Frame();
    // Seconds(0.5f) asked for at 2.0 is due from 2.49999.
    m_Running->dueAt = now + wait.seconds - kTimeTolerance;
}

void RoutineRunner::Run(Moment moment) {
    // Routines started during this pass are appended with higher ids and have already run to their
    // first wait, so the pass ends before them.
    const std::uint64_t lastId = m_LastId;
    for (Entry& entry : m_Entries) {
        if (entry.id > lastId) break;
        if (!IsLive(entry)) continue;
        // A condition that throws ends its routine; it would only throw again in every frame.
        bool isDue = false, hasAnswered = false;
        Guard("a routine's condition", [&] {
            isDue = IsDue(entry, moment);
            hasAnswered = true;
        });
        entry.isStopped |= !hasAnswered;
        if (isDue && IsLive(entry)) Resume(entry);
    }
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    return std::ranges::any_of(m_Entries, [&](const Entry& entry) { return entry.id == id && IsLive(entry); });
}

void RoutineRunner::Stop(std::uint64_t id) {
    // Only marked, since a routine may stop itself, and its frame can't be destroyed while it
    // runs.
    for (Entry& entry : m_Entries) entry.isStopped |= entry.id == id;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (Entry& entry : m_Entries) entry.isStopped |= entry.owner == &owner;
}

void RoutineRunner::Sweep() {
    m_Entries.remove_if([](const Entry& entry) { return !IsLive(entry); });
}

bool RoutineRunner::IsLive(const Entry& entry) {
    // The activation number was noted at the start; once the owner's node has another, the routine
    // counts as ended.
    return !entry.isStopped && entry.owner && entry.owner->node().m_Activation == entry.activation;
}

bool RoutineRunner::IsDue(const Entry& entry, Moment moment) {
    const bool isLaterFrame = moment == Moment::Frame && Time::Frame() > entry.frame;
    switch (entry.wait.kind) {
        case Wait::Kind::Frame:
            return isLaterFrame;
        case Wait::Kind::Seconds:
            return isLaterFrame && Time::SinceStart() >= entry.dueAt;
        case Wait::Kind::RealSeconds:
            return isLaterFrame && Time::RealSinceStart() >= entry.dueAt;
        case Wait::Kind::Condition:
            return isLaterFrame && entry.wait.condition();
        case Wait::Kind::FixedStep:
            return moment == Moment::FixedStep;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
    }
    return false;
}

void RoutineRunner::Resume(Entry& entry) {
    // Put back afterwards because a routine can start another, which nests one Resume inside the
    // other.
    Entry* const outer = std::exchange(m_Running, &entry);
    entry.waiting.resume();
    m_Running = outer;
    if (!entry.routine.m_Frame.done()) return;
    entry.isStopped = true;
    Guard("a routine", [&] { entry.routine.await_resume(); });
}

}  // namespace engine

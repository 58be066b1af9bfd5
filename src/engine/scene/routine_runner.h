#pragma once

#include <list>

#include "engine/scene/component.h"

namespace engine {

/// Keeps the started routines and resumes each when its wait is over.
class RoutineRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    static RoutineRunner& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    void Suspend(const Wait& wait, std::coroutine_handle<> waiting);
    void Run(Moment moment);
    bool IsRunning(std::uint64_t id) const;
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    /// Frees the routines that have ended. Never while one is running.
    void Sweep();

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        unsigned activation;
        Routine routine;
        std::coroutine_handle<> waiting;
        Wait wait = NextFrame();
        std::int64_t frame = 0;
        double dueAt = 0;
        bool isStopped = false;
    };

    static bool IsLive(const Entry& entry);
    static bool IsDue(const Entry& entry, Moment moment);
    void Resume(Entry& entry);

    std::list<Entry> m_Entries;
    Entry* m_Running = nullptr;
    std::uint64_t m_LastId = 0;
};

}  // namespace engine

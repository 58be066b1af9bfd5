#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// A list of listeners, called in the order added. Each belongs to an owner and ends with it. A listener may add
/// and remove listeners; the call under way goes on with the list it started with.
template <class... Args>
class Signal {
public:
    void Add(const Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(m_Listeners, [](const Listener& entry) { return !entry.owner.IsAlive(); });
        if (listener) m_Listeners.push_back({owner.GetHandle(), std::move(listener)});
    }
    void Remove(const Object& owner) {
        std::erase_if(m_Listeners, [&](const Listener& entry) { return entry.owner == owner.GetHandle(); });
    }
    void Clear() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Listeners.empty(); }

    void operator()(Args... args) const {
        for (const Listener& entry : std::vector<Listener>(m_Listeners)) {
            if (entry.owner.IsAlive()) entry.call(args...);
        }
    }

private:
    struct Listener {
        Handle owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> m_Listeners;
};

}  // namespace engine

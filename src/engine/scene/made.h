#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/ref.h"

namespace engine {

/// The components of one kind that their maker notes down, for the few kinds that the game reaches all of from afar:
/// reaching them then takes no walk through the whole scene, which costs milliseconds each time once it is built.
template <class T>
class Made {
public:
    /// Notes a component that was just made; it drops out once it is destroyed.
    static T& Note(T& made) {
        RunLocal<Made>().m_List.emplace_back(made);
        return made;
    }
    /// Those still there, in the order they were made.
    static std::vector<Ref<T>> All() {
        auto& list = RunLocal<Made>().m_List;
        std::erase_if(list, [](const Ref<T>& one) { return !one; });
        return list;
    }

private:
    std::vector<Ref<T>> m_List;
};

}  // namespace engine

#pragma once

#include "core/base_behaviour.h"

namespace Qelv {
class StuffContainer;
class StuffContainerType2;
}  // namespace Qelv

namespace Qelv::StuffMode {

struct StuffLevelData;

/// Puts the buyable empty shelf on a free cell of the board, and counts the slots bought in the level.
class StuffEmptyShelfGroup : public _BaseBehaviour {
public:
    int UnlockTime = 0;

    /// Appends the shelf to `m_stuffContainers`, unless no cell is free.
    void Init(const StuffLevelData& levelData, std::vector<Ref<StuffContainer>>& m_stuffContainers,
              const std::vector<Ref<StuffContainerType2>>& m_stuffContainersTyp2, Node& objAllContainer);
};

}  // namespace Qelv::StuffMode

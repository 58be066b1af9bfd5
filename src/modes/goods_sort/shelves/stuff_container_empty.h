#pragma once

#include "modes/goods_sort/shelves/stuff_container.h"

namespace Qelv {

/// The extra shelf that starts empty. Its slots are bought one at a time, and only bought slots take goods.
class StuffContainerEmpty : public StuffContainer {
public:
    /// One for each slot.
    std::vector<Ref<Button>> m_btns_UnlockEmpty;

    int CurrentUnlockNumber() const { return static_cast<int>(m_unlockPos.size()); }
    void InitEmpty();
    void UnlockEmptySlot(int slotIndex);
    bool IsSlotOpen(int slot) const override;
    bool IsFullTop() const override;

protected:
    void Start() override;

private:
    std::vector<int> m_unlockPos;
};

}  // namespace Qelv

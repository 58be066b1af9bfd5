#pragma once

#include "modes/goods_sort/shelves/i_stuff_container.h"

namespace Qelv {

/// The stack shelf: a pile of single goods, of which only the front one shows. It gives goods and takes none.
class StuffContainerType2 : public IStuffContainer {
public:
    Ref<Text> m_txtItemNumber;
    Template m_countingElement;
    /// Holds one dot for each good of the pile.
    Ref<Node> m_panelCounting;

    int ITEM_PER_LAYER() const override { return 1; }
    void RenderLayersTop(bool firstTime, bool skipLayerTop) override;
    void UpdateUIView() override;
    void CheckNullLayer() override {}
    void SetSoldOut(bool isDelay) override;
    void InitCounting(int number);
};

}  // namespace Qelv

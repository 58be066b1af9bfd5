/*
 * Draws a pile of single goods from the back of ItemsDatas, with a number and a row of dots for
 * its size. The dots are made once, on the first render; later updates only show or hide them as
 * the pile shrinks.
 */
#include "modes/goods_sort/shelves/stuff_container_type2.h"

#include <algorithm>

#include "core/core.h"
#include "core/scene/template_helper.h"

namespace Qelv {

void StuffContainerType2::RenderLayersTop(bool firstTime, bool /*skipLayerTop*/) {
    while (IsHaveItem() && !HasGoodInFront()) ItemsDatas.pop_back();
    RenderLayer(ItemsDatasCurrentLayer(), true, m_itemLayerCurrent, false);
    m_txtItemNumber->text = std::to_string(ItemsDatas.size());
    if (firstTime) InitCounting(static_cast<int>(ItemsDatas.size()));
}

// Sets the dots in a centred row that never outgrows its width. Three dots keep the widest step
// and stand at -0.2, 0 and 0.2; thirteen get a step of 0.1 and half the size. Calling it again
// would add a second row.
void StuffContainerType2::InitCounting(int number) {
    constexpr float kRowWidth = 1.3f, kWidestStep = 0.2f;
    const float step = std::min(kWidestStep, kRowWidth / static_cast<float>(std::max(number, 1)));
    for (int dot = 0; dot < number; ++dot) {
        TemplateHelper::Clone(m_countingElement, m_panelCounting)
            .SetLocalPosition({step * (static_cast<float>(dot) - static_cast<float>(number - 1) / 2), 0, 0})
            .SetLocalScale(step / kWidestStep);
    }
}

void StuffContainerType2::UpdateUIView() {
    // Empty layers go first, so that the size below counts goods that are left.
    std::erase_if(ItemsDatas, IsEmptyLayer);
    for (int dot = 0; dot < m_panelCounting->ChildCount(); ++dot) {
        m_panelCounting->Child(dot).SetActive(dot < std::ssize(ItemsDatas));
    }
    m_txtItemNumber->text = IsHaveItem() ? std::to_string(ItemsDatas.size()) : "";
    if (!IsHaveItem() && Game().isHaveSoldOut) SetSoldOut(false);
}

void StuffContainerType2::SetSoldOut(bool /*isDelay*/) {
    soldOutObject->SetActive(true);
}

}  // namespace Qelv

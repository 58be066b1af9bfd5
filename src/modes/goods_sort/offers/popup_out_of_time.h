#pragma once

#include "modes/goods_sort/offers/popup_count_time.h"

namespace Qelv {

/// Offers to go on when the clock has run out.
class PopupOutOfTime : public PopupCountTime {
public:
    Ref<Text> textHelperContinue;

    void Show() override;

protected:
    void OnCloseCountTimeEvent() override;
    void OnContinueEvent(bool isAds) override;
};

void BuildView(PopupOutOfTime& popup);

}  // namespace Qelv

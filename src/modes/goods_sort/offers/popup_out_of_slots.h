#pragma once

#include "modes/goods_sort/offers/popup_count_time.h"

namespace Qelv {

/// Offers to go on when no shelf has room: a free helper makes some.
class PopupOutOfSlots : public PopupCountTime {
public:
    Ref<Image> iconHelper;
    Ref<Text> textHelper;

    void Show() override;

protected:
    void OnCloseCountTimeEvent() override;
    void OnContinueEvent(bool isAds) override;

private:
    void ShowHelper(HelperType type, std::string text);
    void MakeRoom();
};

void BuildView(PopupOutOfSlots& popup);

}  // namespace Qelv

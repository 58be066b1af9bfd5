#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The step from the map into the next goods-sort level. Entry is free, so it goes straight on and is never seen.
class PopupPlayStuffSort : public BasePopup {
public:
    using BasePopup::Show;
    void Show(const Action& OnLaterClickEvent, bool isShowOnLevel);
    void Hide() override;
};

inline void BuildView(PopupPlayStuffSort&) {}

}  // namespace Qelv

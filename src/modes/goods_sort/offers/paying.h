#pragma once

#include <array>

#include "ui/framework/base_popup.h"

/// What the popups that sell something for gold or an ad have in common.
namespace Qelv::StuffMode {

/// The prices of the first, the second and every further purchase in a level.
using PriceLadder = std::array<int, 3>;

inline int PriceAt(const PriceLadder& prices, int alreadyBought) {
    return prices[std::clamp<std::size_t>(std::max(alreadyBought, 0), 0, prices.size() - 1)];
}

/// Players who spend much find the ad button first, all others the gold button.
void OrderPayButtons(Button& gold, Button& ad);
void OpenShop();
/// The shop returns to `opener` when it closes.
void OpenShopFrom(BasePopup& opener, bool mayUseTabBar);

}  // namespace Qelv::StuffMode

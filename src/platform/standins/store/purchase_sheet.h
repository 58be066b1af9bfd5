#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "platform/standins/store_records.h"

namespace platform {

/// Shows the stand-in store's question, on a camera of its own above the game's UI so that it takes taps while that
/// takes none. The first tap on either button closes it and gives the one answer.
engine::Node& ShowPurchaseSheet(const StoreProduct& product, std::function<void(bool isBought)> onAnswer);

}  // namespace platform

#pragma once

// What a product of the catalogue gives, and where it may be offered to this player just now.

#include "core/player/purchase_records.h"

namespace Qelv {

/// The authored rewards under the present flags: gold is multiplied, and lives are left out of a game without them.
std::vector<Reward> Rewards(const InappProduct& product);
std::optional<Reward> GetRewardData(const InappProduct& product, RewardType type);
void ClaimRewards(const InappProduct& product, const std::string& action, bool isRA, bool isIAP,
                  const std::string& iapId);
/// Does nothing, silently, while the store isn't connected.
void Buy(const InappProduct& product);

bool CanShowInShop(const InappProduct& product);
/// On the offer strips. These ignore the buy limit.
bool CanShowInGame(const InappProduct& product);
bool CanShowInPopup(const InappProduct& product);

bool IsDailyBundle(std::string_view id);
/// Lowest priority first, equals in their order.
void SortByPriority(std::vector<InappProduct>& products);
/// Has the header, and every popup with a gold counter of its own, show the player's gold.
void RefreshGoldDisplays();

}  // namespace Qelv

#pragma once

#include "core/config/base_config.h"
#include "core/state/game_enums.h"

namespace Qelv {

/// How one helper or booster is presented and priced.
struct HelperItemInfo {
    HelperType type{};
    std::string name;
    std::string description;
    int goldPrice = 0;
    Sprite icon;
    Sprite iconBig;

    /// What is shown and charged: the base price, scaled like all gold.
    int GoldPrice() const;
    void Fields(FieldTable& table);
};

/// The helpers and boosters that can be bought with gold.
class HelperItemConfig : public BaseConfig {
public:
    std::vector<HelperItemInfo> helperItems;

    /// The first entry of that type, or null.
    const HelperItemInfo* GetHelperItem(HelperType type) const;
    /// The same for a type that must have one.
    const HelperItemInfo& RequireHelperItem(HelperType type) const;
    void Fields(FieldTable& table);
};

}  // namespace Qelv

/*
 * Looks up helpers by type and gives their price in scaled gold.
 */
#include "core/config/helper_item_config.h"

#include "core/core.h"

namespace Qelv {

int HelperItemInfo::GoldPrice() const {
    // Scaled anew on each call, so goldPrice keeps the base value and mustn't be scaled
    // beforehand.
    return Shared::Game().GoldValueMultiply(goldPrice);
}

void HelperItemInfo::Fields(FieldTable& table) {
    RECORD_FIELDS(table, type, name, description, goldPrice, icon, iconBig);
    table.Limit(goldPrice, AtLeast(0));
}

const HelperItemInfo* HelperItemConfig::GetHelperItem(HelperType type) const {
    const auto found = std::ranges::find(helperItems, type, &HelperItemInfo::type);
    return found == helperItems.end() ? nullptr : &*found;
}

const HelperItemInfo& HelperItemConfig::RequireHelperItem(HelperType type) const {
    const HelperItemInfo* item = GetHelperItem(type);
    // Fail has to leave the function, because the next line dereferences the pointer.
    if (!item) Fail(fmt::format("There is no helper entry for {}", EnumName(type)));
    return *item;
}

void HelperItemConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, helperItems);
}

}  // namespace Qelv

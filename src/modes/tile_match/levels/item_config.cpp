/*
 * Picks tile faces by wrapping the id round the sprite list: with 5 sprites, id 7 shows sprite 2,
 * and an empty list gives a default sprite.
 */
#include "modes/tile_match/levels/item_config.h"

namespace Qelv {

void ItemInfo::Fields(FieldTable& table) {
    RECORD_FIELDS(table, id, sprItem);
}

int ItemConfig::GetID(int id) const {
    return lstSprItems.empty() ? id : id % static_cast<int>(lstSprItems.size());
}

Sprite ItemConfig::GetSpriteById(int id) const {
    return lstSprItems.empty() ? Sprite() : lstSprItems[GetID(id)];
}

void ItemConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, lstSprItems);
}

}  // namespace Qelv

#pragma once

#include <vector>

#include "core/config/base_config.h"
#include "engine/render/sprite.h"

namespace Qelv {

struct ItemInfo {
    int id = 0;
    engine::Sprite sprItem;

    void Fields(engine::FieldTable& table);
};

/// The faces of the tile-match tiles. Face ids past the end of the list come round again.
class ItemConfig : public BaseConfig {
public:
    std::vector<engine::Sprite> lstSprItems;

    /// `id` modulo the number of faces; `id` itself while there are none.
    int GetID(int id) const;
    engine::Sprite GetSpriteById(int id) const;

    void Fields(engine::FieldTable& table);
};

}  // namespace Qelv

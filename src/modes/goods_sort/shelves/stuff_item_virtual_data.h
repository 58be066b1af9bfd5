#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

class IStuffContainer;

/// The record of one good, shared by the layer that holds it and the view that shows it, if any.
struct StuffItemVirtualData {
    /// A good of this kind with a new identity.
    explicit StuffItemVirtualData(int kind = 0);

    /// Its identity: 32 hexadecimal digits.
    std::string idData;
    Ref<IStuffContainer> parent;
    /// Its kind.
    int idView = 0;
    /// Where its slot is in the world, as last written for a helper.
    Vec3 pos{};
    /// Hidden under a cover while it stands behind, in levels that hide only some goods.
    bool isBlindModeV2 = false;

    bool operator==(const StuffItemVirtualData& other) const { return idData == other.idData; }
    bool IsLuckyWheelItem() const;
    void Fields(FieldTable& table);
    /// For logs.
    std::string ToString() const;
};

/// Null stands for an empty slot.
using GoodRecord = std::shared_ptr<StuffItemVirtualData>;
using GoodRecords = std::vector<GoodRecord>;

}  // namespace Qelv

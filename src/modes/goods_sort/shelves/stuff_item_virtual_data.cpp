/*
 * Gives each good an identity drawn from a generator of its own, and names the fields that make up
 * its record. Equality goes by that identity, so two goods of one kind stay distinct.
 */
#include "modes/goods_sort/shelves/stuff_item_virtual_data.h"

#include "core/core.h"
#include "engine/records/codecs.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"

namespace Qelv {
namespace {

/// Apart from the run's random source, so that naming goods doesn't change what a seed deals.
struct IdentitySource {
    Generator generator{0x600d5};
};

}  // namespace

StuffItemVirtualData::StuffItemVirtualData(int kind) : idView(kind) {
    Generator& source = RunLocal<IdentitySource>().generator;
    // The first half is drawn in its own statement, because the order in which call arguments are
    // evaluated isn't fixed.
    const std::uint64_t high = source.Next();
    idData = fmt::format("{:016x}{:016x}", high, source.Next());
}

bool StuffItemVirtualData::IsLuckyWheelItem() const {
    return Shared::Game().IsHaveLuckyWheelStuff() &&
           StuffMode::Board().GetItemSpriteView(idView) == Shared::Config().stuffModeConfig->ItemSpriteLuckyWheel;
}

// The parent isn't among the fields, so it has to be set again on a record that was read back.
void StuffItemVirtualData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, idData, idView, pos, isBlindModeV2);
}

std::string StuffItemVirtualData::ToString() const {
    return ToJson(*this) + ",parent =" + (parent ? parent->node().name : "");
}

}  // namespace Qelv

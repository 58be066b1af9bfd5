#include "engine/scene/ref.h"

#include <vector>

#include "engine/base/failure.h"
#include "engine/base/run_local.h"
#include "engine/scene/type_name.h"

namespace engine {
namespace {

/// Outlives every run, so that a Ref left over from one reads empty in the next. Slot 0 is never handed out.
struct ObjectTable {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

ObjectTable& Table() {
    static auto* table = new ObjectTable();
    return *table;
}

struct InstanceIds {
    int last = 0;
};

}  // namespace

bool Handle::IsAlive() const {
    return Table().generations[index] == generation;
}

Object::Object() : m_InstanceId(++RunLocal<InstanceIds>().last) {
    ObjectTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    m_Handle = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Object::~Object() {
    ++Table().generations[m_Handle.index];
    Table().free.push_back(m_Handle.index);
}

void FailEmptyRef(const std::type_info& pointerType) {
    Fail("followed an empty " + FullTypeName(pointerType));
}

}  // namespace engine

/*
 * Drawables and sorting groups enter themselves in their node's visuals when constructed and take
 * themselves out when destroyed.
 */
#include "engine/render/drawable.h"

namespace engine {

Drawable::Drawable() {
    node().visuals.drawables.push_back(this);
}

Drawable::~Drawable() {
    std::erase(node().visuals.drawables, this);
}

SortingGroup::SortingGroup() {
    node().visuals.sorting = this;
}

SortingGroup::~SortingGroup() {
    // A group constructed later may hold the slot by now, and must keep it.
    if (node().visuals.sorting == this) node().visuals.sorting = nullptr;
}

}  // namespace engine

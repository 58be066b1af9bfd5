/*
 * Runs the tile buttons of the level maker's panel and lists the fields of its records. OnInit
 * leaves a button on layer -1, and CheckOverTile puts it above the buttons it overlaps. That check
 * takes x and y from the nodes but depth from info.data.z, so both must be set before it runs.
 */
#include "modes/tile_match/levels/level_maker.h"

#include <cmath>

#include "core/utils/debug_x.h"

namespace Qelv {
namespace {

constexpr Color kIdleFrame{0.5f, 0.5f, 0.5f, 1};

bool IsSameColor(Color a, Color b) {
    const float distance =
        (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    // The distance is squared, so 1e-10 lets the colours differ by 0.00001 in all, enough to
    // absorb float rounding.
    return distance < 1e-10f;
}

}  // namespace

void LevelLayerConfig::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, layerNumber, min, max);
}

void TileInfor::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, id, data, layerIndex);
}

void TripleTileEditorObject::OnInit(Sprite spr) {
    if (isDrawnMode) {
        imgView->node().SetActive(false);
    } else {
        imgView->node().SetActive(true);
        imgView->sprite = spr;
    }
    info.layerIndex = -1;
}

void TripleTileEditorObject::SetActive(bool isActive) {
    if (isDrawnMode) return;
    imgBoundView->color = isActive ? Color::White() : kIdleFrame;
}

void TripleTileEditorObject::OnClickEvent() {
    DebugX::Log("On Click ");
    // An idle grey frame doesn't count as white, so its first click turns it white and the next
    // one black.
    imgBoundView->color = IsSameColor(imgBoundView->color, Color::White()) ? Color::Black() : Color::White();
}

int TripleTileEditorObject::CheckOverTile(const std::vector<Ref<TripleTileEditorObject>>* allTiles, bool getIndex) {
    const std::vector<Ref<TripleTileEditorObject>> sceneTiles =
        allTiles ? std::vector<Ref<TripleTileEditorObject>>{} : Scene::FindAll<TripleTileEditorObject>();
    const Vec3 position = node().Position();
    int count = 0;
    int top = -1;
    for (const Ref<TripleTileEditorObject>& other : allTiles ? *allTiles : sceneTiles) {
        if (!other || other.Get() == this || other->info.data.z < info.data.z) continue;
        const Vec3 otherPosition = other->node().Position();
        if (std::abs(otherPosition.x - position.x) >= kOverlap || std::abs(otherPosition.y - position.y) >= kOverlap) {
            continue;
        }
        ++count;
        if (getIndex) top = std::max(top, other->info.layerIndex);
    }
    // With nothing overlapped, top is still -1 and the layer becomes 0; over tiles on layers 0 and
    // 2 it becomes 3.
    if (getIndex) info.layerIndex = top + 1;
    return count;
}

void TripleTileEditorObject::CheckMyPos() const {
    DebugX::LogError(LogHelper::Log(node().LocalPosition()) + "=>" + LogHelper::Log(node().Position()));
}

}  // namespace Qelv

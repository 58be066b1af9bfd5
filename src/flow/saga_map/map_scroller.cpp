#include "flow/saga_map/map_scroller.h"

#include "core/core.h"
#include "flow/saga_map/saga_path.h"
#include "ui/layout/aspect_ratio_scaler.h"

namespace Qelv {

namespace MapScroller {

void BaseMapScroller::Start() {
    if (isAutoInit) InitScroller();
}

void BaseMapScroller::InitScroller(int count, int jumpIndex, float offset) {
    if (count == 0) Log::Error("InitScroller numberBigItem = 0");
    numberBigItem = count == 0 ? DEFAULT_NUMBER_BIGITEM : count;
    // The list shares this node and ends with it, so it needs no ownership.
    Scroller().SetSource(std::shared_ptr<IListSource>(std::shared_ptr<void>(), this));
    JumpToIndex(jumpIndex, offset);
}

void BaseMapScroller::JumpToIndex(int trueIndex, float offset) {
    Scroller().JumpTo(numberBigItem - 1 - trueIndex, coveredTop / Scroller().ViewLength(), offset);
}

ListCell* BaseMapScroller::GetCellView(ListView& list, int dataIndex, int) {
    auto& cell = dynamic_cast<BaseMapBigItem&>(list.GetCellView(bigItemTemplate));
    const int trueIndex = numberBigItem - 1 - dataIndex;
    cell.SetHeader(trueIndex == 0);
    cell.SetFooter(trueIndex == numberBigItem - 1);
    cell.SetData(trueIndex);
    return &cell;
}

}  // namespace MapScroller

void SagaMapScroller::InitScroller() {
    constexpr int kLevels = SagaPath::kLevels;
    const int level = PlayerData().sagaMapLevel;
    const int segments = PlayerSecret::GetNextMilestoneRewardLevel(level) / kLevels;
    // For a level in the upper half of its segment, the top of the view lies in the next one.
    const int place = level % kLevels;
    const int nextSegment = place > kLevels / 2 ? 1 : 0;
    const int index = level / kLevels + nextSegment;
    if (index >= segments) return InitScroller(segments, segments - 1, 0);
    InitScroller(segments, index, 0.5f + nextSegment - static_cast<float>(place) / kLevels);
}

float SagaMapScroller::GetCellViewSize(ListView&, int) {
    return AspectRatioScaler::GetScale(node().Size(), standardFullSize) * node().Size().y;
}

}  // namespace Qelv

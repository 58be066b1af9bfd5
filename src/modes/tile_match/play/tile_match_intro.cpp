#include "core/core.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"

namespace Qelv {

Routine TileMatchGroup::PlayIntro(int serial) {
    constexpr float kDropHeight = 10;
    constexpr float kDropTime = 0.5f;
    std::vector<Ref<BaseTile>> order = listTiles;
    std::ranges::stable_sort(order, {}, [](const Ref<BaseTile>& tile) { return tile->node().Position().y; });
    for (const auto& tile : order) {
        tile->SetLockForIntro();
        tile->node().SetActive(false);
        tile->node().SetPosition(tile->node().Position() + Vec3{0, kDropHeight, 0});
    }
    for (const auto& tile : order) {
        if (serial != m_serial) co_return;
        // A tile tapped or cleared meanwhile has gone its own way.
        if (!tile || tile->node().ActiveSelf()) continue;
        tile->node().SetActive(true);
        // The tile's own move: a flight to the tray replaces the fall.
        tween::MoveY(tile->node(), tile->node().Position().y - kDropHeight, kDropTime)
            .SetEase(Ease::OutSine)
            .SetId(tile->MoveId());
        co_await NextFrame();
    }
}

void TileMatchGroup::ShowHiddenTilesTutorial() {
    if (!Game().isBlindLevel() || PlayerData().isShowBlindTutorial || Game().IsInDailyMode()) return;
    Pool::Require<PopupHiddenTilesTut>().Show();
}

}  // namespace Qelv

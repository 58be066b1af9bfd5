/*
 * Gives tests a running game at level 8 and the means to act on a board written out by hand. A
 * test passes its cells to Play, acts by pixel through Drag, TapGood or Press, and calls Settle
 * before it looks at the result, because clears and helpers go on over many frames. Board, Shelf
 * and LevelScreen reach into the live game, so what they return should be fetched again after a
 * new level is built.
 */
#pragma once

#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "play/play_test.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/button_state.h"

namespace Qelv {

/// A player who has every helper unlocked, and boards made by hand. Level 8 has no buyable shelf yet.
class BoardTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start().SkipToLevel(8);
    }

    void Play(const std::vector<CellPlan>& cells) { StartLevel(*game, MakeLevel(cells)); }
    static StuffModeGroup& Board() { return Qelv::StuffMode::Board(); }
    /// Counted without the stack shelves.
    static StuffContainer& Shelf(int index) { return Board().m_stuffContainers.at(index); }
    static ScreenInGameStuffMode& LevelScreen() { return Shared::UI().ScreenInGameStuffMode(); }

    // Reads the front layer slot by slot, with 0 for an empty slot: two goods of kind 4 and a gap
    // give 4, 4, 0.
    static std::vector<int> Front(const IStuffContainer& shelf) {
        std::vector<int> kinds;
        for (const Ref<StuffItem>& view : shelf.ItemLayerCurrent()) kinds.push_back(view ? view->ItemData->idView : 0);
        return kinds;
    }
    /// Layers of three alike, each of which clears on a tap.
    static CellPlan Sets(int count, int firstKind = 1) {
        // Sets(2, 5) lists 5, 5, 5, 6, 6, 6. The last three of a cell lie in front, so kind 6 is
        // cleared first.
        CellPlan cell;
        for (int kind = firstKind; kind < firstKind + count; ++kind) cell.goods.insert(cell.goods.end(), 3, kind);
        return cell;
    }

    void Drag(int from, int fromSlot, int to, int toSlot) { DragGood(*game, Shelf(from), fromSlot, Shelf(to), toSlot); }
    void TapGood(int shelf) { game->TapAt(SlotPixel(Shelf(shelf), 0)); }
    // The wait of 0.7 seconds lets one clear finish and bring the next layer forward before the
    // next tap.
    void ClearSets(int shelf, int count) {
        for (int set = 0; set < count; ++set) {
            TapGood(shelf);
            game->Wait(0.7f);
        }
    }
    void Settle() {
        ASSERT_TRUE(game->WaitUntil([] { return !Board().IsBoardBusy(); }));
    }
    void Press(const ButtonState& helper) { game->Tap(helper.node().name); }
    bool IsOffering() const { return game->IsShowing("PopupOutOfSlots") || game->IsShowing("PopupOutOfTime"); }
};

}  // namespace Qelv

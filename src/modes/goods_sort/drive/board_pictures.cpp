/*
 * Registers the gallery's pictures of the goods-sort board. AddBoardPictures names the scenes;
 * most go through AddBoard, which builds the fixed FullBoard level, lets the scene change it,
 * starts it and then acts on the running board. Scenes that show an effect end in HoldAt, which
 * stops game time at a chosen moment, so their seconds are tied to the timing of the animations.
 */
#include "core/core.h"
#include "gallery/gallery.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "modes/goods_sort/drive/goods_sort_drive.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "modes/goods_sort/shelves/stuff_item.h"

namespace Qelv {
namespace {

using namespace StuffMode;

/// A full board with every kind of shelf that stands still. The sixth three-slot shelf is one good short of a set,
/// which the seventh has.
StuffLevelData FullBoard() {
    std::vector<CellPlan> cells(kBoardColumns * kBoardRows);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        for (int slot = 0; slot < 6; ++slot) {
            // Kinds run from 1 to 24, and 0 leaves a gap. Cell 1 gets 8, 13, 18 at the back and
            // 23, 0, 9 in front. Slots of one layer differ by 5 or 10, so no generated layer is a
            // set from the start.
            cells[cell].goods.push_back((cell + slot) % 5 == 0 ? 0 : (cell * 7 + slot * 5) % 24 + 1);
        }
    }
    cells[0] = {{}, CellNone};
    cells[2] = {{3, 8, 5, 11, 2}, CellStack};
    // The front layers are 1, 1, empty here and 1, 13, 14 in the next cell, so moving that one
    // good completes a set. AddClear and the drag scene rely on these slots.
    cells[7].goods = {4, 9, 6, 1, 1, 0};
    cells[8].goods = {7, 0, 12, 1, 13, 14};
    cells[11].code = cells[15].code = CellLocked;
    return MakeLevel(cells);
}

/// Every picture of a good on one board: 16 shelves with three at the front and three others behind. The swapped
/// variant puts each at the other depth.
void AddAllGoods(Gallery& gallery, const std::string& variant, bool isSwapped) {
    gallery.Add("StuffModeGroup_" + variant, [isSwapped](Driver& driver) {
        const auto pictures = Shared::Config().stuffModeConfig->AllItemSprites();
        // Rounds up, so with sets of three 91 to 96 pictures all need 16 shelves.
        const int shelves = (static_cast<int>(pictures.size()) + 2 * kSetSize - 1) / (2 * kSetSize);
        // The goods are placeholders that form no set; their views are replaced below.
        StartLevel(driver, MakeLevel(std::vector<CellPlan>(shelves, {{1, 2, 3, 1, 2, 3}})));
        const auto& board = Qelv::StuffMode::Board().m_stuffContainers;
        for (int shelf = 0; shelf < std::ssize(board); ++shelf) {
            for (int slot = 0; slot < kSetSize; ++slot) {
                const auto show = [&](const std::vector<Ref<StuffItem>>& layer, bool isBehind) {
                    // Each shelf owns two runs of pictures. With sets of three, slot 1 of shelf 2
                    // shows picture 13 in front and 16 behind, and the other way round when
                    // swapped. The last shelf may run past the end of the list, hence the bounds
                    // test.
                    const int index = (2 * shelf + (isBehind != isSwapped)) * kSetSize + slot;
                    if (std::ssize(layer) > slot && layer[slot] && index < std::ssize(pictures))
                        layer[slot]->SetView(pictures[index]);
                };
                show(board[shelf]->ItemLayerCurrent(), false);
                show(board[shelf]->m_itemLayerNext, true);
            }
        }
    });
}

/// The gallery lets every picture settle; this holds an effect at one moment meanwhile.
void HoldAt(Driver& driver, float seconds) {
    driver.Wait(seconds);
    Time::SetScale(0);
}

void AddBoard(Gallery& gallery, const std::string& variant, std::function<void(Driver&, StuffModeGroup&)> play,
              std::function<void(StuffLevelData&)> change = {}) {
    // Captured by value, so the scene doesn't depend on the caller's variables. `change` edits the
    // level before it is dealt and `play` acts on the started board; either may be left empty.
    gallery.Add("StuffModeGroup_" + variant, [=](Driver& driver) {
        Shared::PlayerData().isShowBlindLevelTutorial = true;
        StuffLevelData level = FullBoard();
        Invoke(change, level);
        StartLevel(driver, level);
        Invoke(play, driver, Qelv::StuffMode::Board());
    });
}

void AddClear(Gallery& gallery, const std::string& variant, float seconds) {
    AddBoard(gallery, variant, [=](Driver& driver, StuffModeGroup& board) {
        // These are places among the three-slot shelves, not cells: cell 0 holds no shelf and cell
        // 2 is a stack, so cells 7 and 8 are numbers 5 and 6. Changing the kind of an earlier cell
        // in FullBoard shifts them.
        DragGood(driver, board.m_stuffContainers.at(6), 0, board.m_stuffContainers.at(5), 2);
        HoldAt(driver, seconds);
    });
}

// `use` is a plain function pointer, so only lambdas without captures fit.
void AddHelper(Gallery& gallery, const std::string& variant, float seconds, void (*use)(StuffModeGroup&)) {
    AddBoard(gallery, variant, [=](Driver& driver, StuffModeGroup& board) {
        use(board);
        HoldAt(driver, seconds);
    });
}

}  // namespace

void AddBoardPictures(Gallery& gallery) {
    AddBoard(gallery, "drag", [](Driver& driver, StuffModeGroup& board) {
        Shared::Game().isHaveHighlight = true;
        driver.Press(SlotPixel(board.m_stuffContainers.at(6), 0));
        // There is no release, so the good is still held just off the free slot when the picture
        // is taken.
        driver.MoveTo(SlotPixel(board.m_stuffContainers.at(5), 2) - Vec2{0, 20});
    });
    AddAllGoods(gallery, "allGoods", false);
    AddAllGoods(gallery, "allGoodsSwapped", true);
    // Both scenes make the same clear and differ only in the moment at which it is held; the
    // helper scenes below share their actions in the same way.
    AddClear(gallery, "clear", 0.32f);
    AddClear(gallery, "combo", 0.8f);
    AddBoard(gallery, "blind", {}, [](StuffLevelData& level) {
        level.isBlindLevel = true;
        level.blindPercent = 70;
    });
    gallery.Add("StuffModeGroup_blindDay", [](Driver&) {
        Shared::PlayerData().isShowBlindLevelTutorial = true;
        RaiseEvent(EventList::GamePlay::NEW_BLIND_MODE_GAME, {nullptr, 24});
    });
    AddBoard(gallery, "movingRows", {}, [](StuffLevelData& level) { level.movingShelf = "R_2_5"; });
    AddBoard(gallery, "movingColumn", {}, [](StuffLevelData& level) { level.movingShelf = "C_2"; });
    AddBoard(gallery, "soldOut", [](Driver&, StuffModeGroup& board) {
        for (const int shelf : {0, 3, 7}) board.m_stuffContainers.at(shelf)->SetSoldOut(false);
    });

    const auto hint = [](StuffModeGroup& board) { board.UseHelperHint({}, true, true); };
    const auto superWand = [](StuffModeGroup& board) { board.UseBoosterSuperWand({}, true, true); };
    const auto rocket = [](StuffModeGroup& board) { board.UseRocket({}); };
    const auto cleanUp = [](StuffModeGroup& board) { board.UseCleanUp({}); };
    AddHelper(gallery, "wand", 0.9f, hint);
    AddHelper(gallery, "hint", 2.45f, hint);
    AddHelper(gallery, "superWand", 2.45f, superWand);
    AddHelper(gallery, "superWandBurst", 2.98f, superWand);
    AddHelper(gallery, "rockets", 2.3f, rocket);
    AddHelper(gallery, "rocketHits", 2.68f, rocket);
    AddHelper(gallery, "cleanUp", 2.2f, cleanUp);
    AddHelper(gallery, "freeze", 4, [](StuffModeGroup& board) { board.UseHelperFreeze({}); });
}

}  // namespace Qelv

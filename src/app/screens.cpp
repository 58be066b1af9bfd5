#include "app/main_scene.h"
#include "features/daily/decoration/popup_get_more_hammer.h"
#include "features/daily/decoration/popup_unlock_decoration.h"
#include "features/daily/lives/popup_out_of_live.h"
#include "flow/home/screen_decoration.h"
#include "flow/saga_map/screen_map_saga.h"
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "modes/goods_sort/screens/popup_blind_level_tut.h"
#include "modes/goods_sort/screens/popup_exit_level.h"
#include "modes/goods_sort/screens/popup_play_stuff_sort.h"
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "ui/framework/ui_root.h"

namespace Qelv {

// One line for each: `AddScreen<ScreenLevelWin>(screens);` or `AddScreen<PopupRating>(popups);`.
void BuildScreens([[maybe_unused]] Node& screens, [[maybe_unused]] Node& popups) {
    // Goods sort
    AddScreen<ScreenInGameStuffMode>(screens);
    AddScreen<PopupOutOfTime>(popups);
    AddScreen<PopupOutOfSlots>(popups);
    AddScreen<PopupBuyMoreItem>(popups);
    AddScreen<PopupBuyShelfEmpty>(popups);
    AddScreen<PopupBuyShelfUnlock>(popups);
    AddScreen<PopupBlindLevelTut>(popups);
    AddScreen<PopupPlayStuffSort>(popups);
    AddScreen<PopupExitLevel>(popups);
    AddScreen<PopupUnlockItem>(popups);

    // Level flow

    // Home, lives and decoration
    AddScreen<ScreenDecoration>(screens);
    AddScreen<ScreenMapSaga>(screens);
    AddScreen<PopupOutOfLive>(popups);
    AddScreen<PopupGetMoreHammer>(popups);
    AddScreen<PopupUnlockDecoration>(popups);

    // Shop and offers
}

}  // namespace Qelv

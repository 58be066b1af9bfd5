/*
 * Runs the offer made when the shelves are full. Show picks the picture and words for the mode
 * being played. An accepted offer reaches OnContinueEvent, which reports it and then either
 * resumes the colour-sort board with an unlocked shelf or has a helper clear goods in goods sort.
 * A refused one reaches OnCloseCountTimeEvent, which notes why the level was lost.
 */
#include "modes/goods_sort/offers/popup_out_of_slots.h"

#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

// Any other mode keeps the picture and words that the popup already has.
void PopupOutOfSlots::Show() {
    PopupCountTime::Show();
    const GameMode mode = Game().gameMode;
    if (mode == GameMode::Stuff) ShowHelper(HelperType::StuffRocket, "Use item to clear 9 objects");
    if (mode == GameMode::GoodSort) ShowHelper(HelperType::GoodSortUnlockShelf, "Unlock shelf and continue?");
}

// If the config has no such item, the words change but the old picture stays.
void PopupOutOfSlots::ShowHelper(HelperType type, std::string text) {
    textHelper->text = std::move(text);
    if (const auto* item = Config().helperItemConfig->GetHelperItem(type)) iconHelper->sprite = item->icon;
}

void PopupOutOfSlots::OnContinueEvent(bool isAds) {
    if (isAds) {
        // Any mode but Stuff counts as a daily challenge here, so BlindMode and GoodSort ads are
        // also reported to the chosen day.
        const bool isDaily = Game().gameMode != GameMode::Stuff;
        Services().PushEvent(TrackingEvent::reward_ads_general{isDaily ? "dailychallenge" : "continue"});
        if (isDaily) ChosenDay::Current().ReportAd("continue");
    }
    if (Game().gameMode == GameMode::GoodSort) {
        Pool::Require<ScreenInGameGoodSort>().SetActiveBlockAll(true);
        Shared::GoodSortGroup().ResumeGameUnlockShelf();
        // The colour-sort board has resumed by itself; the goods-sort steps below are not for it.
        return;
    }
    if (!Game().IsStuffGame()) return;
    ReportContinue(HelperType::StuffHint, isAds);
    MakeRoom();
    StuffMode::Board().UseHelperContinue();
    StuffMode::Board().OnPauseGame(false);
}

// Starts the free helper. No item or gold is taken here, unlike in
// ScreenInGameStuffMode::UseHelper.
void PopupOutOfSlots::MakeRoom() {
    // The block goes on before the helper starts, so that the callback which lifts it cannot come
    // first and leave the buttons blocked.
    UI().ScreenInGameStuffMode().SetActiveBlockAll(true);
    const auto unblock = [] { UI().ScreenInGameStuffMode().SetActiveBlockAll(false); };
    if (Game().isHelperV2) {
        StuffMode::Board().UseRocket(unblock);
    } else {
        StuffMode::Board().UseHelperHint(unblock, false, true);
    }
}

// The refusal is tracked in Stuff alone, but the reason for the loss is set in every mode.
void PopupOutOfSlots::OnCloseCountTimeEvent() {
    if (Game().gameMode == GameMode::Stuff) {
        Services().PushEvent(TrackingEvent::SSM_RewardAdsContinue{HelperType::StuffRocket, 0});
    }
    Game().gameLoseType = GameLoseType::OutOfSlot;
}

}  // namespace Qelv

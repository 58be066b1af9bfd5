/*
 * Turns game events into screen changes. OnEventRaise first searches a table of events that need
 * nothing but a class name, and a match there ends the call; the other events go through branches
 * that read the game's flags, the player's lives or the event's parameters. Screens are looked up
 * by class name when the event arrives, so a name without a screen only logs a warning. An event
 * that matches nothing is ignored.
 */
#include "flow/ui_controller.h"

#include "core/core.h"
#include "flow/level_start/popup_start_level.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "modes/goods_sort/screens/popup_play_stuff_sort.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

// Screens of modes and features still to come: the game shows them once they are there.
class PopupFakeLeaderboard;
class PopupFakeLeaderboardV2;
class ScreenInGame;
class ScreenInGameBalloon;
class ScreenInGameGoodSort;
class ScreenLevelLoseBalloon;
class ScreenLevelWinBalloon;

namespace {

namespace Events = EventList::GamePlay;

/// The events that just ask for one screen.
constexpr std::pair<std::string_view, const std::string& (*)()> kScreenOfEvent[] = {
    {Events::SHOW_LEVEL_WIN_DAILYCHALLENGE, ClassNameOf<ScreenLevelWinDailyChallenge>},
    {Events::STUFF_NEW_GAME_FROM_STARTPOPUP, ClassNameOf<ScreenInGameStuffMode>},
    {Events::NEW_BLIND_MODE_GAME, ClassNameOf<ScreenInGameStuffMode>},
    {Events::SHOW_DECO, ClassNameOf<ScreenDecoration>},
    {Events::REVIVE_GAME, ClassNameOf<ScreenInGame>},
    {Events::NEW_GAME, ClassNameOf<ScreenInGame>},
    {Events::GOOD_SORT_NEW_GAME, ClassNameOf<ScreenInGameGoodSort>},
    {Events::NEW_GAME_BALLOON, ClassNameOf<ScreenInGameBalloon>},
    {Events::SHOW_LEVEL_WIN_BALLOON, ClassNameOf<ScreenLevelWinBalloon>},
    {Events::SHOW_LEVEL_LOSE_BALLOON, ClassNameOf<ScreenLevelLoseBalloon>},
};

}  // namespace

// Only the name of T is used, so T may be a type that is merely declared, like those above.
template <class T>
void UIController::Show() {
    ShowScreen(ClassNameOf<T>());
}

void UIController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    for (const auto& [event, classOfScreen] : kScreenOfEvent) {
        if (event == gameEvent) return ShowScreen(classOfScreen());
    }
    if (gameEvent == Events::SHOW_LEVEL_WIN) {
        ShowLevelWin();
    } else if (gameEvent == Events::STUFF_NEW_GAME) {
        ShowGoodsSortEntry();
    } else if (gameEvent == Events::SHOW_SAGA_MAP) {
        ShowSagaMap();
    } else if (gameEvent == Events::LEADER_BOARD_POPUP) {
        Game().isHaveLeaderboardV3 ? Show<PopupFakeLeaderboardV2>() : Show<PopupFakeLeaderboard>();
    } else if (gameEvent == Events::STUFF_NEW_GAME_POPUP) {
        // A second parameter that holds no bool counts as false.
        UI().popups->PopupPlayStuffSort().Show(param.p0.AsAction(), param.p1.AsBool().value_or(false));
    } else if (gameEvent == Events::SHOW_BUY_MORE_ITEM) {
        // The popup needs to know which item to offer, so an event without a HelperType shows
        // nothing.
        if (const auto type = param.p0.AsEnum<HelperType>()) UI().popups->PopupBuyMoreItem().Show(*type);
    }
}

void UIController::ShowScreen(std::string_view className) {
    if (ScreenUI* screen = UI().FindScreen(className)) {
        UI().ShowScreen(*screen);
    } else {
        Log::Warning(fmt::format("There is no {} to show", className));
    }
}

void UIController::ShowLevelWin() {
    // The V2 flag counts only while the new flow is on: with isHaveNewFlowEndGame false,
    // ScreenLevelWin is shown whatever V2 says.
    if (!Game().isHaveNewFlowEndGame) return Show<ScreenLevelWin>();
    Game().isHaveNewFlowEndGameV2 ? Show<ScreenNewEndGameV2>() : Show<ScreenNewEndGame>();
}

void UIController::ShowGoodsSortEntry() {
    const PlayerSecret& player = PlayerData();
    // Lives are checked before the start popup, so a player with 0 lives is stopped even where
    // that popup could show. Unlimited lives, or a game without lives, lets the player through.
    if (Game().isHaveLive && player.lives <= 0 && !player.isLiveUnlimit()) {
        Show<PopupOutOfLive>();
    } else if (Game().isStartLevelPopupCanShow()) {
        UI().popups->PopupStartLevel().Show();
    } else {
        Show<ScreenInGameStuffMode>();
    }
}

void UIController::ShowSagaMap() {
    Show<ScreenMapSaga>();
    UI().SetActiveGroupGold(false);
    GamePlay().ClearBoard();
    GamePlay().PutAwayBoards();
}

}  // namespace Qelv

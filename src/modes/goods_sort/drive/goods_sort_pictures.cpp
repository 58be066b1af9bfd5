/*
 * Adds the gallery's pictures of goods sort: the level screen in several states, the tutorials,
 * and the popups that a level can open. Each picture is a name with an arrangement that takes the
 * driver and brings the game into the state to be shown. InLevel gives the player gold and a win
 * streak, starts a level and then runs the picture's own arrangement. Pictures that need a certain
 * level, other stock or no level at all go to the gallery directly. The arrangements write to the
 * shared player data and game flags, so what a step reads has to be set before that step.
 */
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "gallery/gallery.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "modes/goods_sort/drive/goods_sort_drive.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "modes/goods_sort/screens/popup_blind_level_tut.h"
#include "modes/goods_sort/screens/popup_exit_level.h"
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

/// The accessors of the running game, by their short names.
struct Pictures : Shared {
    Gallery& gallery;

    // Static, like the other accessors used here, so that an arrangement can call it without
    // capturing the Pictures object, which lives only as long as the call to AddGoodsSortPictures.
    static ScreenInGameStuffMode& Screen() { return UI().ScreenInGameStuffMode(); }
    static Qelv::Popups& Popups() { return *UI().popups; }

    /// A picture taken in a running level, by a player who has something to lose.
    void InLevel(std::string name, Gallery::Arrange arrange) const {
        gallery.Add(std::move(name), [arrange](Driver& driver) {
            // Set before the level starts, so that the start already finds them; the picture's own
            // arrangement comes last and works on a running board.
            PlayerData().gold = 1250;
            PlayerData().winStreak = 4;
            StartGoodsSortLevel(driver);
            // The board and the screen get the same number, so that the count and its label agree.
            Qelv::StuffMode::Board().SetGoldEarn(24);
            Screen().UpdateGoldEarn(24);
            arrange(driver);
        });
    }

    // Takes the level counted from 1 and stores one less: 2 is stored as 1, in both the current
    // and the best level. Raises the new-game event itself instead of going through
    // StartGoodsSortLevel.
    static void EnterLevel(Driver& driver, int number) {
        PlayerData().levelStuff = PlayerData().bestLevelStuff = number - 1;
        RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_FROM_STARTPOPUP);
        driver.Wait(1);
    }

    void AddScreen() const {
        InLevel("ScreenInGameStuffMode", [](Driver&) { Screen().UpdateCombo(4, 0.65f); });
        InLevel("ScreenInGameStuffMode_combo10", [](Driver&) { Screen().ShowCombo10(true); });
        InLevel("ScreenInGameStuffMode_lastSeconds", [](Driver& driver) {
            Qelv::StuffMode::Board().UseBoosterx2Gold();
            // The wait below is far shorter than these 8 seconds, so the level can't run out of
            // time before the picture.
            Qelv::StuffMode::Board().m_timePlay = 8;
            driver.Wait(0.8f);
        });
        InLevel("ScreenInGameStuffMode_freeze", [](Driver& driver) {
            driver.Tap("btnFreeze");
            driver.Wait(4);
        });
        // Not through InLevel: the helper flags, the gold and the empty stock have to be there
        // before the level starts, and InLevel runs its arrangement only afterwards.
        for (const bool isV3 : {false, true}) {
            gallery.Add(isV3 ? "ScreenInGameStuffMode_prices" : "ScreenInGameStuffMode_twoHelpers",
                        [=](Driver& driver) {
                            Game().isHelperV2 = Game().isHelperV3 = isV3;
                            PlayerData().gold = 320;
                            PlayerData().numHintStuff = PlayerData().numRocketStuff = 0;
                            StartGoodsSortLevel(driver);
                        });
        }
    }

    void AddTutorials() const {
        gallery.Add("StuffTutorial", [](Driver& driver) { EnterLevel(driver, 1); });
        gallery.Add("TutHelperGroup", [](Driver& driver) { EnterLevel(driver, 2); });
        gallery.Add("TutHelperGroup_hand", [](Driver& driver) {
            // Repeats the way to the picture above, then goes one tap further.
            EnterLevel(driver, 2);
            driver.Tap("buttonClaim");
            driver.Wait(1);
        });
        InLevel("PopupBlindLevelTut", [](Driver&) { Popups().PopupBlindLevelTut().Show(); });
        gallery.Add("PopupUnlockItem",
                    [](Driver&) { Popups().PopupUnlockItem().Show(&Config().stuffModeConfig->itemSpritesUnlock30); });
    }

    void AddOffers() const {
        InLevel("PopupOutOfSlots", [](Driver&) { Popups().PopupOutOfSlots().Show(); });
        // Each close shows the next loss it warns of: the island's run, then a life, then the streak.
        const char* pages[] = {"", "_island", "_life", "_streak"};
        // The index is also the number of closes: 0 gives PopupOutOfTime as it opens, 3 gives
        // PopupOutOfTime_streak after three closes. The streak it warns of is the one that InLevel
        // sets.
        for (int presses = 0; presses < std::ssize(pages); ++presses) {
            InLevel(fmt::format("PopupOutOfTime{}", pages[presses]), [presses](Driver&) {
                Game().isHaveTreasureIsland = PlayerData().islandIsJoinedEvent = true;
                PlayerData().islandWinCount = 3;
                // A run that is still on: an ended one brings the island's own page up over the level.
                PlayerData().islandTimeEndEvent = Time::Now().AddHours(24);
                // Written out so that the pages don't depend on what the player data held before.
                PlayerData().islandIsUpdate = PlayerData().islandIsPendingQuitEvent = false;
                Popups().PopupOutOfTime().Show();
                for (int i = 0; i < presses; ++i) Popups().PopupOutOfTime().OnHideClick();
            });
        }
        InLevel("PopupExitLevel", [](Driver&) { Popups().PopupExitLevel().Show(false); });
        InLevel("PopupBuyMoreItem", [](Driver& driver) {
            // With none in stock, the tap on the rocket's button brings up the offer to buy
            // instead of a launch.
            PlayerData().numRocketStuff = 0;
            driver.Tap("btnRocket");
        });
        InLevel("PopupBuyShelfUnlock", [](Driver&) {
            StuffContainer& shelf = Qelv::StuffMode::Board().m_stuffContainers.at(0);
            // Locked first, since the popup is about opening a locked shelf.
            shelf.SetLock(true, 3, false);
            Popups().PopupBuyShelfUnlock().Show(shelf);
        });
        InLevel("PopupBuyShelfEmpty", [](Driver&) {
            // The popup needs a shelf to refer to, so the template is cloned; the clone stays
            // switched off and doesn't show up on the board.
            Node& shelf = TemplateHelper::Clone(Config().stuffModeConfig->templateStuffContainerEmpty).SetActive(false);
            Popups().PopupBuyShelfEmpty().Show(shelf.Get<StuffContainerEmpty>(), 0);
        });
    }
};

}  // namespace

void AddGoodsSortPictures(Gallery& gallery) {
    // The empty braces stand for the Shared base, which comes before the gallery in aggregate
    // initialisation.
    const Pictures pictures{{}, gallery};
    pictures.AddScreen();
    pictures.AddTutorials();
    pictures.AddOffers();
}

}  // namespace Qelv

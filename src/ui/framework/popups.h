/*
 * Gives typed access to the popups of one canvas. An accessor passes a class name to
 * ScreenOfClass, which searches the UI root's screens, and casts the result to the popup's type.
 * Popups with variants go another way: the setting popups add a suffix to the name by a flag, and
 * the start-level popup is picked from two references. The class also owns the queue of waiting
 * popups and a list of the popups below its node, which UIGroup uses to pass on events and to tell
 * what is showing.
 */
#pragma once

#include <span>

#include "ui/framework/base_popup.h"
#include "ui/framework/popup_stack.h"
#include "ui/framework/screen_accessor.h"

namespace Qelv {

class PopupBlindLevelTut;
class PopupCollection;
class PopupCollectionCardOpen;
class PopupDailyChallenge;
class PopupBuyMoreItem;
class PopupBuyShelfEmpty;
class PopupBuyShelfUnlock;
class PopupDailyBundles;
class PopupDailyReward;
class PopupDailyRewardV2;
class PopupExitLevel;
class PopupGetMoreHammer;
class PopupGetReward;
class PopupIAPOffer;
class PopupIsland;
class PopupLevelRace;
class PopupMasterPass;
class PopupMasterPassPurchase;
class PopupLoading;
class PopupLuckyWheel;
class PopupMidGame;
class PopupMidgameSegment;
class PopupMilestoneReward;
class PopupNoAds;
class PopupOutOfLive;
class PopupOutOfSlots;
class PopupOutOfTime;
class PopupPiggyBank;
class PopupPlayStuffSort;
class PopupPurchased;
class PopupRaceFinished;
class PopupRating;
class PopUpEndlessTreasure;
class PopupSetting;
class PopupSettingComboRocket;
class PopupSettingSmall;
class PopupSettingSmallComboRocket;
class PopupShop;
class PopupStartLevel;
class PopupTransition;
class PopupUnlockLuckyWheel;
class PopupUnlockDecoration;
class PopupUnlockItem;
namespace DailyTask {
class PopupDailyTaskMainView;
}

/// The popup canvas, and the way to every popup on it: `UI().popups->PopupShop().Show()`. Accessors of popups that
/// come in variants read the feature flags at every call.
class Popups : public _BaseBehaviour {
public:
    // Both have one declared type, and a lookup by class name stops at the first match, so they
    // are told apart by reference. PopupStartLevel dereferences one of them, so they must be set
    // before it is called.
    Ref<Qelv::PopupStartLevel> PopupStartLevelNormal, PopupStartLevelLive;

    // Goods sort
    SCREEN_ACCESSOR(PopupExitLevel)
    SCREEN_ACCESSOR(PopupOutOfTime)
    SCREEN_ACCESSOR(PopupOutOfSlots)
    SCREEN_ACCESSOR(PopupBuyMoreItem)
    SCREEN_ACCESSOR(PopupPlayStuffSort)
    SCREEN_ACCESSOR(PopupBuyShelfUnlock)
    SCREEN_ACCESSOR(PopupBuyShelfEmpty)
    SCREEN_ACCESSOR(PopupUnlockItem)
    SCREEN_ACCESSOR(PopupBlindLevelTut)

    // Level flow and settings
    SCREEN_ACCESSOR(PopupTransition)
    SCREEN_ACCESSOR(PopupMilestoneReward)
    SCREEN_ACCESSOR(PopupGetReward)
    SCREEN_ACCESSOR(PopupRating)
    SCREEN_ACCESSOR(PopupLoading)
    SCREEN_ACCESSOR(PopupSettingComboRocket)
    SCREEN_ACCESSOR(PopupSettingSmallComboRocket)

    // Shop and offers
    SCREEN_ACCESSOR(PopupShop)
    SCREEN_ACCESSOR(PopupIAPOffer)
    SCREEN_ACCESSOR(PopupNoAds)
    SCREEN_ACCESSOR(PopupDailyBundles)
    SCREEN_ACCESSOR(PopupPiggyBank)
    SCREEN_ACCESSOR(PopupPurchased)
    SCREEN_ACCESSOR(PopupMidGame)
    SCREEN_ACCESSOR(PopupMidgameSegment)

    // Lives and decoration
    SCREEN_ACCESSOR(PopupOutOfLive)
    SCREEN_ACCESSOR(PopupUnlockDecoration)
    SCREEN_ACCESSOR(PopupGetMoreHammer)
    SCREEN_ACCESSOR(PopupDailyReward)
    SCREEN_ACCESSOR(PopupDailyRewardV2)
    template <class T = DailyTask::PopupDailyTaskMainView>
    T& PopupDailyTaskMainView() {
        // The lookup name has no namespace but the type does, so the macro, which makes both from
        // one argument, does not fit.
        return static_cast<T&>(ScreenOfClass("PopupDailyTaskMainView"));
    }

    // Albums, lucky wheel and calendar
    SCREEN_ACCESSOR(PopupCollection)
    SCREEN_ACCESSOR(PopupCollectionCardOpen)
    SCREEN_ACCESSOR(PopupLuckyWheel)
    SCREEN_ACCESSOR(PopupUnlockLuckyWheel)
    SCREEN_ACCESSOR(PopupDailyChallenge)

    // Events
    SCREEN_ACCESSOR(PopupIsland)
    SCREEN_ACCESSOR(PopupLevelRace)
    SCREEN_ACCESSOR(PopupRaceFinished)
    SCREEN_ACCESSOR(PopupMasterPass)
    SCREEN_ACCESSOR(PopupMasterPassPurchase)
    SCREEN_ACCESSOR(PopUpEndlessTreasure)

    SCREEN_ACCESSOR_NAMED(PopupSettingNormal, PopupSetting)
    SCREEN_ACCESSOR_NAMED(PopupSettingSmallNormal, PopupSettingSmall)
    template <class T = Qelv::PopupSetting>
    T& PopupSetting() {
        // The flag can select another class than the plain one, so the cast is checked: a screen
        // that is not a T throws std::bad_cast.
        return dynamic_cast<T&>(SettingVariant("PopupSetting"));
    }
    template <class T = Qelv::PopupSettingSmall>
    T& PopupSettingSmall() {
        return dynamic_cast<T&>(SettingVariant("PopupSettingSmall"));
    }
    // Inside this class the bare name means the member function, so the type needs Qelv:: in
    // front.
    Qelv::PopupStartLevel& PopupStartLevel();

    Qelv::PopupStack& PopupStack() { return m_PopupStack; }
    /// Every popup, hidden ones included, in the order in which they were built.
    const std::vector<Ref<BasePopup>>& ListPopup();
    /// Takes the popups among the screens of the whole UI, in their order, which spares another walk to list them.
    void TakePopups(std::span<const Ref<ScreenUI>> screens);
    // UIGroup::SetBehindNavigation changes this canvas's order to move the popups together.
    engine::Canvas& Canvas() { return node().Get<engine::Canvas>(); }

private:
    ScreenUI& SettingVariant(const std::string& plainClass);

    Qelv::PopupStack m_PopupStack;
    // Empty means not taken yet. Once filled it is never rebuilt, so a popup added to the scene
    // later is not in it.
    std::vector<Ref<BasePopup>> m_ListPopup;
};

}  // namespace Qelv

/*
 * Registers pictures of the header, the navigation bar, the helper buttons and the short-lived
 * effects. Each function first clears the shared UI down to the header, then sets sample values on
 * what is left, so none relies on the picture before it having tidied up. The level header also
 * serves as the base for the lucky wheel and helper button pictures.
 */
#include "core/core.h"
#include "gallery/gallery.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

/// The header over the bare wall.
PanelHeader& ClearStage(bool isIngame) {
    UIGroup& ui = Shared::UI();
    ui.HideAllScreens();
    ui.PanelNavigation().Hide();
    ui.PanelHeader().SetActiveIngame(isIngame);
    // The hammer display is the reverse of the in-game flag: on for the home header, off for the
    // level one.
    ui.SetActiveHammer(!isIngame);
    return ui.PanelHeader();
}

void ShowHomeBars(Driver&) {
    PanelHeader& header = ClearStage(false);
    header.UpdateGold(1250);
    header.UpdateHammer(12);
    header.m_obj_GoldAdd->SetActive(true);
    // Has to follow ClearStage, which hides the navigation.
    Shared::UI().PanelNavigation().Show();
}

void ShowLevelHeader(bool isFrozen) {
    PanelHeader& header = ClearStage(true);
    header.UpdateLevel(true, "LVL 27");
    header.UpdateTime(true, "03:42");
    header.SetTimeFreeze(isFrozen);
}

void ShowHelperButtons(Driver&) {
    ShowLevelHeader(true);
    const auto grid = kit::Box(Shared::UI().screens).Column(2 * theme::Gap);
    kit::Box row;
    int count = 0;
    const auto add = [&](std::string icon, int owned) -> ButtonState& {
        // A new row starts when the old count is 0 or 4, so eight buttons make two rows of four.
        // The count has already gone up when showsPrice is read, so 3 means the third button,
        // helper_clean.
        if (count++ % 4 == 0) row = grid.Row();
        auto& state = AddButtonState(row.node(), "helper", {.icon = std::move(icon), .showsPrice = count == 3});
        state.UpdateState(owned);
        return state;
    };
    add("helper_hint", 3);
    add("helper_freeze", 0);
    add("helper_clean", 0);
    add("helper_rocket", 0).SetFree(true);
    add("helper_hint", 12).ActiveHighlight(true);
    add("helper_freeze", 2).ActiveBlock(true);
    add("booster_time", 1).SetSelect(true);
    // The unlock level is set before the lock is put on; the reference stays usable because add
    // returns the state itself, not a copy.
    ButtonState& locked = add("booster_wand", 1);
    locked.UpdateLevelUnlock(12);
    locked.SetLock(true);
}

void ShowEffects(Driver&) {
    ClearStage(false);
    Pool::Get<ConfettiGroup>().ShowConfetti();
    // Both are over in about a second, so they start just before the picture is taken.
    tween::Delay(Shared::UI(), 0.8f, [] {
        // Runs from the delayed tween, after this function has returned, so it captures nothing
        // and reaches everything through the shared objects.
        Shared::UI().EffectCoinClaim(45, 145);
        Pool::Get<ToastGroup>().Notify().ShowAdsNotReady();
    });
}

}  // namespace

void AddUiPictures(Gallery& gallery) {
    gallery.Add("PanelNavigation", ShowHomeBars);
    gallery.Add("PanelHeader_level", [](Driver&) { ShowLevelHeader(false); });
    gallery.Add("PanelHeader_luckyWheel", [](Driver& driver) {
        ShowLevelHeader(false);
        Shared::UI().PanelHeader().ShowLuckyWheelPanel();
        driver.Wait(0.25f);
    });
    gallery.Add("ButtonState", ShowHelperButtons);
    gallery.Add("ToastNotify_withEffects", ShowEffects);
}

}  // namespace Qelv

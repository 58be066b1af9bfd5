/*
 * Queues popups and shows them one after another. AddPopup only files an entry by priority, and
 * ShowPopup starts the queue. From then on OnHide, which BasePopup::Hide calls, moves it along.
 * While something holds the queue back, m_IsWaiting remembers the request until Resume can carry
 * it out.
 */
#include "ui/framework/popup_stack.h"

#include <algorithm>

#include "core/utils/string_helper.h"
#include "ui/framework/tap_guard.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

// The pass is still to come; the stack holds off while its popups show.
class PopupMasterPass;
class PopupMasterPassPurchase;

namespace {

constexpr std::string_view kGreeters[] = {"PopupLuckyWheel", "PopupFakeLeaderboardResult", "PopupFakeLeaderboard"};

int PriorityOf(const BasePopup& popup) {
    constexpr std::pair<std::string_view, int> kPriorities[] = {
        {"PopupFakeLeaderboardResult", -1},
        {"PopupIAPOffer", 0},
        {"PopupNoAds", 0},
        {"PopupDailyBundles", 0},
        {"PopupIsland", 1},
        {"PopupLevelRace", 2},
        {"PopupPiggyBank", 3},
    };
    constexpr int kAnyOther = 4;
    for (const auto& [className, priority] : kPriorities) {
        if (className == popup.ClassName()) return priority;
    }
    return kAnyOther;
}

}  // namespace

void PopupStack::AddPopup(BasePopup& popup) {
    AddPopup(PopupStackData{.popup = popup});
}

void PopupStack::AddPopup(PopupStackData entry) {
    Log::Error("<color=yellow>AddPopup</color> " + entry.popup->node().name);
    // Overwrites any orderIndex the caller has set. The entry's popup must be set, since it is
    // used without a check.
    entry.orderIndex = PriorityOf(entry.popup);
    // A popup is queued at most once: adding it again replaces the earlier entry along with its
    // arguments.
    RemovaPopup(entry.popup);
    popupStacks.push_back(std::move(entry));
    // Entries are taken from the back, so the lowest number shows first. Among equals the one
    // added last does: A and B with 4, then C with 0, come up as C, B, A.
    std::ranges::stable_sort(popupStacks, std::greater(), &PopupStackData::orderIndex);
}

void PopupStack::ShowPopup() {
    Log::Error(fmt::format("<color=yellow>ShowPOpup</color> {}", StringHelper::GetFlag(isShow)));
    if (Shared::UI().IsShowing<PopupMasterPass>() || Shared::UI().IsShowing<PopupMasterPassPurchase>()) return;
    if (IsHeldBack()) {
        m_IsWaiting = true;
        return;
    }

    while (!popupStacks.empty()) {
        const PopupStackData entry = popupStacks.back();
        const PopupStackData previous = std::exchange(currentPopup, entry);
        // The entry is off the queue and already in currentPopup before it is shown, so a call
        // back into the stack from ShowQueued finds both up to date.
        popupStacks.pop_back();
        if (entry.popup->ShowQueued(entry)) {
            // It comes up by itself, often under a finger that was going for the screen below.
            TapGuard::Cover(entry.popup->node());
            isShow = true;
            return;
        }
        Log::Warning("Skipped the queued " + entry.popup->node().name);
        // Nothing came up, so the popup before it is current again, and its hiding still moves the
        // queue on.
        currentPopup = previous;
    }
    isShow = false;
}

void PopupStack::OnHide(BasePopup& popup) {
    // Only the queue's own popup calls for the next one. Hiding another merely resumes a request
    // that was held back.
    if (currentPopup.popup == &popup) {
        ShowPopup();
    } else {
        Resume();
    }
}

void PopupStack::RemovaPopup(BasePopup& popup) {
    std::erase_if(popupStacks, [&](const PopupStackData& entry) { return entry.popup == &popup; });
}

void PopupStack::ClearPopup() {
    isShow = false;
    popupStacks.clear();
}

bool PopupStack::IsHeldBack() const {
    // The wheel of the day and the season's result (with the ranks it leads to) greet the player by themselves; the
    // queue comes after them.
    UIGroup& ui = Shared::UI();
    const bool isGreeting = std::ranges::any_of(kGreeters, [&](std::string_view name) {
        // A greeter that the queue itself brought up does not hold the queue back.
        return ui.IsShowing(name) && currentPopup.popup.Get() != ui.FindScreen(name);
    });
    return m_Holds > 0 || ui.IsShowing<PopupPurchased>() || isGreeting;
}

void PopupStack::Resume() {
    // The order matters: while the queue is held back, the waiting flag must not be cleared.
    if (!IsHeldBack() && std::exchange(m_IsWaiting, false)) ShowPopup();
}

PopupStack::Hold::~Hold() {
    // Counted down first, because IsHeldBack looks at m_Holds. With several holds alive, only the
    // end of the last lets the queue go on.
    --m_Stack.m_Holds;
    Guard("the popup queue", [this] { m_Stack.Resume(); });
}

}  // namespace Qelv

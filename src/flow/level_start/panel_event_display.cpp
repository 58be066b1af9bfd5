/*
 * Chooses one teaser for the strip under the level-start popup each time the panel is enabled, and
 * gives its button the matching action. CheckEventCanShow walks the configured entries and asks
 * IsCanShow about each; the first entry that passes is shown, and the same call has stored its
 * action in OnClick. The action closes the start popup before it opens its target. The segment's
 * offer and the removal of ads also wait briefly and, once closed, let the popup stack carry on.
 */
#include "flow/level_start/panel_event_display.h"

#include "core/core.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/popup_master_pass.h"
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_config.h"
#include "flow/home/screen_decoration.h"
#include "flow/level_start/event_display_config.h"
#include "flow/level_start/popup_start_level.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/shop_config.h"
#include "shop/offers/button_iap_home.h"
#include "shop/offers/offer_popups.h"
#include "shop/storefront/panel_offer.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

// Compared with bestLevelStuff, which runs one behind the level number that PopupStartLevel
// displays, so 3 stands for a player who has reached level 4.
constexpr int kNoAdsLevel = 3;

void CloseStartPopup() {
    Shared::UI().popups->PopupStartLevel().HideManual();
}

/// Lets the start popup finish closing before the next popup opens.
void AfterTwoFrames(const Object& owner, Action action) {
    // The wait is a time and not a count of frames: after a frame of 16 ms it lasts 32 ms. Both
    // the delta and the tween are unscaled, so a changed time scale does not stretch it.
    tween::Delay(owner, 2 * Time::UnscaledDelta(), std::move(action)).SetUnscaled();
}

/// The popup goes when it closes, and the queue goes on.
void LeaveQueueOnClose(BasePopup& popup) {
    // The assignment replaces any handler set before, so it is made anew at each opening. The
    // popup is captured by reference and has to outlive its own closing.
    popup.OnCloseEvent = [&popup] {
        PopupStack& stack = Shared::UI().popups->PopupStack();
        stack.RemovaPopup(popup);
        stack.ShowPopup();
    };
}

// Finds the first home button that is marked for the user's segment and is active, or null. The
// teaser for the segment therefore depends on the home screen's button being switched on.
ButtonIAPHome* SegmentButton() {
    for (const Ref<ButtonIAPHome>& button : Shared::UI().ScreenDecoration().BtnsIAPHome()) {
        if (button && button->isUserSegment && button->node().ActiveSelf()) return &*button;
    }
    return nullptr;
}

// Runs after the wait, so the button and its product are looked up again. If either is gone, no
// offer opens, though the start popup has closed by then.
void OpenSegmentOffer(const Ref<ButtonIAPHome>& button) {
    if (!button) return;
    const auto product = button->FirstShowable();
    if (!product) return;
    PopupIAPOffer& popup = Shared::UI().popups->PopupIAPOffer();
    popup.Init(*product);
    popup.Show();
    LeaveQueueOnClose(popup);
    Shared::Services().PushEvent(TrackingEvent::OfferPopupShow{product->inappID, true});
}

}  // namespace

void PanelEventDisplay::Awake() {
    btnAction->onClick.Add(*this, [this] {
        // Turned off before the action runs, so that a second tap cannot start it twice. OnEnable
        // turns it on again.
        btnAction->interactable = false;
        Invoke(OnClick);
    });
}

void PanelEventDisplay::OnEnable() {
    // It stays in place, empty, so that it is there again once the flag is on.
    if (!Game().isHaveEventInfoInStartPopup) {
        panelMain->SetActive(false);
        panelOffer->node().SetActive(false);
        return;
    }
    CheckEventCanShow();
    btnAction->interactable = true;
    panelOffer->Load();
}

// A case that fails leaves OnClick alone, so the stored action belongs to the entry that is shown.
// With the island before the pass and the island already joined, the first test changes nothing
// and the second stores the pass's action.
void PanelEventDisplay::CheckEventCanShow() {
    const auto& config = Config().eventDisplayConfig;
    if (config) {
        for (const EventDisplayInfo& entry : config->events) {
            if (!IsCanShow(entry.type)) continue;
            const bool isSegment = entry.type == StuffEventType::UserSegment;
            SetInfo(entry);
            // The segment's offer has a strip of its own, so panelOffer takes the place of
            // panelMain for it, and panelMain that of panelOffer for the other entries.
            panelOffer->node().SetActive(isSegment);
            panelMain->SetActive(!isSegment);
            return;
        }
    }
    panelMain->SetActive(false);
}

// More than a question: a case that returns true also sets OnClick. Calling it just to ask would
// change what the button does.
bool PanelEventDisplay::IsCanShow(StuffEventType eventType) {
    const PlayerSecret& player = PlayerData();
    switch (eventType) {
        case StuffEventType::TreasureIsland: {
            // Without the island's flag nothing would ever end a run started here.
            const bool isOpen = Game().isHaveTreasureIsland &&
                                player.bestLevelStuff >= Config().treasureIslandConfig->levelUnlock &&
                                !player.islandIsJoinedEvent;
            if (isOpen) OnClick = [] { CloseStartPopup(), UI().popups->PopupIsland().Show(); };
            return isOpen;
        }
        case StuffEventType::MasterPass: {
            // The type needs its namespace here, because within the class the plain name means the
            // accessor called on the same line.
            Qelv::MasterPassController& pass = MasterPassController();
            const bool isOpen = pass.IsUnlock() && !pass.dataSave().isJoin;
            if (isOpen) OnClick = [] { CloseStartPopup(), UI().popups->PopupMasterPass().Show(); };
            return isOpen;
        }
        case StuffEventType::UserSegment: {
            ButtonIAPHome* button = SegmentButton();
            if (button) {
                OnClick = [this, button = Ref<ButtonIAPHome>(*button)] {
                    CloseStartPopup();
                    AfterTwoFrames(*this, [button] { OpenSegmentOffer(button); });
                };
            }
            return button;
        }
        case StuffEventType::NoAds: {
            const bool isOpen = player.bestLevelStuff >= kNoAdsLevel && !player.isNoAds;
            if (isOpen) {
                OnClick = [this] {
                    CloseStartPopup();
                    AfterTwoFrames(*this, [] {
                        PopupNoAds& popup = UI().popups->PopupNoAds();
                        popup.Show("homescreen", false);
                        LeaveQueueOnClose(popup);
                    });
                };
            }
            return isOpen;
        }
    }
    // Reached by a value that has no case above, which is then treated as an entry that cannot be
    // shown.
    return false;
}

void PanelEventDisplay::SetInfo(const EventDisplayInfo& info) {
    textEvent->text = info.name;
    textDescription->text = info.description;
    textAction->text = info.action;
    imgIconEvent->sprite = info.icon;
}

// The component sits on the holder and not on panelMain, because it switches panelMain off itself
// and must still get OnEnable when the popup opens again.
PanelEventDisplay& AddEventDisplay(NodeArg column) {
    const auto holder = kit::Box(column).Column(0).Named("PanelEventDisplay");
    auto& panel = holder.Add<PanelEventDisplay>();
    const auto main = holder.Plate(theme::Blue).Size(theme::DialogWidth - 60, 0).Padding({24, 22, 24, 30});
    main.Named("panelMain");
    panel.panelMain = main;
    const auto row = main.Row(20);
    const auto picture = row.Group("icon", Vec2(150));
    picture.Glow(190);
    panel.imgIconEvent = picture.Picture("island_small", 140).Pulsing();
    const auto words = row.Column(4).Size(380, 0);
    panel.textEvent = words.Label("", theme::Heading.Sized(48).On(theme::Blue)).Size(380, 0);
    panel.textDescription = words.Label("", theme::Body.Sized(34).On(theme::Blue)).Size(380, 0);
    const auto action = row.Button("btnAction", theme::Green, "Go").Size(250, 140);
    panel.btnAction = action;
    panel.textAction = action.label;
    panel.panelOffer = AddOfferStrip(holder);
    return panel;
}

}  // namespace Qelv
